#pragma once
// The back-end of the runner's compare command: no window and no user. The
// log lines and messages go to standard error as UTF-8 lines, so that
// standard output carries the change lines alone; nothing is ever asked (a
// question is answered No, a dialog cancelled).
// Its millisecond counter is virtual, so pacing costs no real time.

#include "toolkit/headless_backend.h"

class StandardErrorBackend : public tk::HeadlessBackend {
public:
    void ShowModalMessage(std::string_view text) override;
    void MemoLineAdded(tk::Control& memo, std::string_view line) override;
};
