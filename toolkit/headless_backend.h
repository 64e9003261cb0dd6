#pragma once
// A back-end with no window and no user, for the runner's commands: nothing
// to pump, nothing shown, a dialog is cancelled, a question answered No. The
// millisecond counter advances at every read, so pacing costs no real time.
// A command overrides what it tells its user (messages, memo lines).

#include <cstdint>

#include "toolkit/services.h"

namespace tk {

class HeadlessBackend : public Backend {
public:
    void ShowModalMessage(std::string_view) override {}
    int AskUser(std::string_view, std::string_view, AskKind, AskDefault) override { return IdNo; }
    void PumpEvents() override {}
    DialogOutcome RunOpenDialog(DialogKind, std::string_view, std::string_view, std::string_view,
                                bool, std::string&) override {
        return DialogOutcome::Cancelled;
    }
    uint32_t TickCount() override { return tick_++; }
    void ShowException(std::string_view what) override { ShowModalMessage(what); }
    void ControlChanged(Control&) override {}
    void MemoLineAdded(Control&, std::string_view) override {}
    void WindowShown(Window&, bool) override {}
    void SetApplicationTitle(std::string_view) override {}
    void CloseMainWindow() override {}

private:
    uint32_t tick_ = 0;
};

}  // namespace tk
