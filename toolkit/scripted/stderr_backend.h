#pragma once
// The back-end of the runner's compare command: no window and no user. The
// log lines and messages go to standard error as UTF-8 lines, so that
// standard output carries the change lines alone; nothing is ever asked (a
// question is answered No, a dialog cancelled).
// Its millisecond counter is virtual, so pacing costs no real time.

#include <cstdint>

#include "toolkit/services.h"

class StandardErrorBackend : public tk::Backend {
public:
    void ShowModalMessage(std::string_view text) override;
    int AskUser(std::string_view, std::string_view, tk::AskKind) override { return tk::IdNo; }
    void PumpEvents() override {}
    tk::DialogOutcome RunOpenDialog(tk::DialogKind, std::string_view, std::string_view, bool,
                                    std::string&) override {
        return tk::DialogOutcome::Cancelled;
    }
    uint32_t TickCount() override { return tick++; }
    void ShowException(std::string_view what) override { ShowModalMessage(what); }
    void ControlChanged(tk::Control&) override {}
    void MemoLineAdded(tk::Control& memo, std::string_view line) override;
    void WindowShown(tk::Window&, bool) override {}
    void SetApplicationTitle(std::string_view) override {}
    void SetResultDialogTitle(std::string_view) override {}
    void CloseMainWindow() override {}

private:
    uint32_t tick = 0;
};
