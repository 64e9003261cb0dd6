/*
 * Keeps the state of windows and controls in plain structs and passes the program's changes to the
 * one bound back-end. Setters write the model first and notify afterwards, so the back-end finds
 * the new state when it looks. The User functions carry input the other way: they update the model
 * where there is something to update and run handlers through Fire, without notifying the
 * back-end. The setters also work with no back-end bound, but the services further down need
 * SetBackend to have been called first.
 */
#include "toolkit/controls.h"

#include <exception>

#include "toolkit/services.h"

namespace tk {

// ---- The one back-end --------------------------------------------------------
static Backend* activeBackend = nullptr;

// Only the pointer is kept, so the back-end must outlive its binding.
void SetBackend(Backend* backend) { activeBackend = backend; }
Backend& CurrentBackend() { return *activeBackend; }

// The window lists the control by address, so the control must not move or die while listed;
// attaching it twice lists it twice.
Control& Attach(Window& window, Control& control) {
    control.window = &window;
    window.controls.push_back(&control);
    return control;
}

static void Changed(Control& c) {
    if (activeBackend) activeBackend->ControlChanged(c);
}

void SetVisible(Control& c, bool visible) {
    if (c.visible == visible) return;
    c.visible = visible;
    Changed(c);
}

void SetEnabled(Control& c, bool enabled) {
    if (c.enabled == enabled) return;
    c.enabled = enabled;
    Changed(c);
}

void SetText(Control& c, std::string_view text) {
    c.text.assign(text);
    Changed(c);
}

// The selection is dropped with the items, as its index would refer to nothing.
void ClearItems(Control& c) {
    c.items.clear();
    c.itemIndex = -1;
    Changed(c);
}

void AddItem(Control& c, std::string_view item) {
    c.items.emplace_back(item);
    Changed(c);
}

void SetItemIndex(Control& c, int index) {
    // With 3 items, index 3 clears the selection just as -1 does.
    c.itemIndex = (index >= 0 && index < static_cast<int>(c.items.size())) ? index : -1;
    Changed(c);
}

void SetChecked(Control& c, bool checked) {
    c.checked = checked;
    Changed(c);
}

void SetReadOnly(Control& c, bool readOnly) {
    if (c.readOnly == readOnly) return;
    c.readOnly = readOnly;
    Changed(c);
}

void SetValue(Control& c, int value) {
    // Clamped before the comparison, so 120 on a bar already at 100 raises no notice.
    value = value < 0 ? 0 : value > 100 ? 100 : value;
    if (c.value == value) return;
    c.value = value;
    Changed(c);
}

void SetFocus(Control& c) {
    if (activeBackend) activeBackend->FocusControl(c);
}

void ClearLines(Control& c) {
    c.lines.clear();
    Changed(c);
}

void AddLine(Control& c, std::string_view line) {
    c.lines.emplace_back(line);
    // Hands over just the new line, so a back-end can append it without rereading the whole memo.
    if (activeBackend) activeBackend->MemoLineAdded(c, line);
}

void UserSetText(Control& c, std::string_view text) {
    // Stored before the handler runs, so the handler reads the new text.
    c.text.assign(text);
    Fire(c.onEvent);
}

void UserSelect(Control& c, int index) {
    // A pick of -1 is ignored too: only the program side can clear a selection.
    if (index == c.itemIndex || index < 0 || index >= static_cast<int>(c.items.size())) return;
    c.itemIndex = index;
    Fire(c.onEvent);
}

void UserClick(Control& c) { Fire(c.onEvent); }

void UserCheck(Control& c, bool checked) { c.checked = checked; }

void UserEnter(Control& c) { Fire(c.onEnter); }

void Fire(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& e) {
        if (activeBackend) activeBackend->ShowException(e.what());
    } catch (...) {
        // Something thrown that is not a std::exception carries no message to read, so the text is
        // empty.
        if (activeBackend) activeBackend->ShowException("");
    }
}

// ---- Services ----------------------------------------------------------------
void ShowModalMessage(std::string_view text) { activeBackend->ShowModalMessage(text); }

int AskUser(std::string_view text, std::string_view caption, AskKind kind, AskDefault preset) {
    return activeBackend->AskUser(text, caption, kind, preset);
}

void PumpEvents() { activeBackend->PumpEvents(); }
void WaitForEvents(uint32_t ms) { activeBackend->WaitForEvents(ms); }
void PaceBegins() { activeBackend->PaceBegins(); }

DialogOutcome RunOpenDialog(DialogKind kind, std::string_view title, std::string_view initialDir,
                            std::string_view filter, bool fileMustExist, std::string& path) {
    return activeBackend->RunOpenDialog(kind, title, initialDir, filter, fileMustExist, path);
}

bool RunColumnDialog(ColumnDialog& dialog) { return activeBackend->RunColumnDialog(dialog); }
ListAnswer RunListDialog(const ListDialog& dialog) { return activeBackend->RunListDialog(dialog); }

// The back-end supplies the clock: HeadlessBackend's moves on by one at each read.
uint32_t GetTickCount() { return activeBackend->TickCount(); }

void ShowWindow(Window& w) {
    w.visible = true;
    activeBackend->WindowShown(w, true);
}

void HideWindow(Window& w) {
    w.visible = false;
    activeBackend->WindowShown(w, false);
}

void SetApplicationTitle(std::string_view title) { activeBackend->SetApplicationTitle(title); }
void CloseMainWindow() { activeBackend->CloseMainWindow(); }

}  // namespace tk
