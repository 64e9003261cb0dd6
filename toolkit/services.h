#pragma once
// User-interface services of the toolkit layer, and the back-end interface
// that the Qt and the scripted back-ends implement. Texts are Windows-1251.

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/column_dialog.h"
#include "toolkit/controls.h"
#include "toolkit/list_dialog.h"

namespace tk {

enum AskKind { YesNo, YesNoCancel };
// The button Enter presses at first. A question whose "Да" overwrites or
// deletes something starts on "Нет", so that a hasty Enter keeps the data; a
// three-way one whose "Да" and "Нет" both write starts on "Отмена" (a Yes/No
// question given Cancel starts on "Нет").
enum class AskDefault { Yes, No, Cancel };
// The answers keep the Windows values so that logs and tests read alike.
enum AskAnswer { IdCancel = 2, IdYes = 6, IdNo = 7 };

enum class DialogKind { Input, Result };
enum class DialogOutcome {
    Cancelled,
    Chosen,
    BadName,  // the chosen name cannot be written in Windows-1251
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual void ShowModalMessage(std::string_view text) = 0;
    virtual int AskUser(std::string_view text, std::string_view caption, AskKind kind,
                        AskDefault preset) = 0;
    // Every pending window event is handled once.
    virtual void PumpEvents() = 0;
    // Handles the pending window events, or waits at most `ms` milliseconds
    // for one to come (a scanner port's data is one) and handles it. The
    // scripted back-end has nothing to wait for and only pumps.
    virtual void WaitForEvents(uint32_t ms) {
        (void)ms;
        PumpEvents();
    }
    // A PaceAndPump call begins (the scripted back-end counts them).
    virtual void PaceBegins() {}
    // A file dialog: an open dialog for Input, a save dialog for Result.
    // `title` says what the file is for (empty: the dialog's own "Открыть").
    virtual DialogOutcome RunOpenDialog(DialogKind kind, std::string_view title,
                                        std::string_view initialDir, std::string_view filter,
                                        bool fileMustExist, std::string& path) = 0;
    // The column dialog of the spreadsheet import (toolkit/column_dialog.h):
    // true when the user pressed "Загрузить" with `dialog.chosen` as settled
    // (the dialog refuses to close on its refusal), false for "Отмена". With
    // nobody to ask, the columns stay as found.
    virtual bool RunColumnDialog(ColumnDialog& dialog) { return dialog.refusal(dialog).empty(); }
    // A list dialog (toolkit/list_dialog.h); a back-end without a user
    // presses its last button.
    virtual ListAnswer RunListDialog(const ListDialog& dialog) {
        return {static_cast<int>(dialog.buttons.size()) - 1, -1};
    }
    virtual uint32_t TickCount() = 0;
    virtual void ShowException(std::string_view what) = 0;
    virtual void ControlChanged(Control& c) = 0;
    // A line was added to a memo (sent instead of ControlChanged for speed).
    virtual void MemoLineAdded(Control& memo, std::string_view line) = 0;
    virtual void WindowShown(Window& w, bool visible) = 0;
    // The control is to take the keyboard focus.
    virtual void FocusControl(Control&) {}
    virtual void SetApplicationTitle(std::string_view title) = 0;
    // The main window is closed; the program ends once control is back in
    // the main event loop.
    virtual void CloseMainWindow() = 0;
};

void SetBackend(Backend* backend);
Backend& CurrentBackend();

// ---- Services the logic uses -----------------------------------------------
void ShowModalMessage(std::string_view text);
int AskUser(std::string_view text, std::string_view caption, AskKind kind,
            AskDefault preset = AskDefault::Yes);
void PumpEvents();
void WaitForEvents(uint32_t ms);
void PaceBegins();
DialogOutcome RunOpenDialog(DialogKind kind, std::string_view title, std::string_view initialDir,
                            std::string_view filter, bool fileMustExist, std::string& path);
bool RunColumnDialog(ColumnDialog& dialog);
uint32_t GetTickCount();
void ShowWindow(Window& w);
void HideWindow(Window& w);
void SetApplicationTitle(std::string_view title);
void CloseMainWindow();

}  // namespace tk
