#pragma once
// The window-toolkit layer the logic talks to. Controls are plain state owned
// by the two window structs (TForm1, TForm2); the logic changes them only
// through the setters below, which tell the active back-end what changed.
// Every text here is Windows-1251 bytes; only the back-ends convert.
// No Qt type appears in this header.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

enum class Kind { Label, Edit, Button, ComboBox, Memo, CheckBox, Progress };

// How a control looks; the Qt back-end applies it, the scripted one ignores it.
struct Style {
    bool bold = false;
    bool monospace = false;   // "Courier New" style fixed-width font
    bool serif = false;       // "Times New Roman" style font
    int pointSize = 0;        // 0: the toolkit's default size
    uint32_t color = 0;       // text colour 0xRRGGBB, 0: default
    uint32_t background = 0;  // button face 0xRRGGBB, 0: default
};

struct Window;

// An entry of a control's context menu (after the toolkit's own entries).
struct MenuAction {
    std::string text;
    std::function<void()> run;
    std::function<bool()> available;  // may be empty: always available
};

struct Control {
    Kind kind = Kind::Label;
    const char* name = "";  // design name: "BitBtn2", "Edit1", "box_up"...
    int x = 0, y = 0, w = 0, h = 0;  // design geometry inside the window's client area
    Style style{};
    bool visible = true;
    bool enabled = true;
    std::string text;                // caption of a label or button, text of an edit
    std::string hint;                // tool tip, may be empty
    std::vector<std::string> items;  // ComboBox entries
    int itemIndex = -1;              // ComboBox selection, -1 none
    std::vector<std::string> lines;  // Memo lines
    bool checked = false;            // CheckBox state
    bool readOnly = false;           // Edit: shown in the normal colours, not typed into
    int maxLength = 0;               // Edit: most characters it takes, 0 no limit
    int value = 0;                   // Progress: 0 to 100
    std::function<void()> onEvent;   // click or change handler, may be empty
    std::function<void()> onEnter;   // Edit: Enter pressed in it, may be empty
    std::vector<MenuAction> menu;    // Memo: entries added to its context menu
    Window* window = nullptr;
};

// Keys a window acts on when the control with the focus leaves them.
enum class WindowKey { Escape, PageUp, PageDown };

struct Window {
    const char* name = "";  // "Form1", "Form2"
    std::string caption;
    int clientW = 0, clientH = 0;
    bool visible = false;
    std::vector<Control*> controls;
    // Called when the window is closed by other means than the program's
    // own buttons (a window-manager close); may be empty.
    std::function<void()> onCloseRequest;
    // A key of WindowKey pressed in the window; may be empty.
    std::function<void(WindowKey)> onKey;
};

// Adds a control to its window's list; returns the control for chaining.
Control& Attach(Window& window, Control& control);

// ---- Control properties (program side) -------------------------------------
void SetVisible(Control& c, bool visible);
void SetEnabled(Control& c, bool enabled);
void SetText(Control& c, std::string_view text);
void ClearItems(Control& c);
void AddItem(Control& c, std::string_view item);
void SetItemIndex(Control& c, int index);  // raises no change event
void SetChecked(Control& c, bool checked);
void SetReadOnly(Control& c, bool readOnly);
void SetValue(Control& c, int value);  // a Progress value, kept within 0 to 100
// The control takes the keyboard focus (when its window shows).
void SetFocus(Control& c);
void ClearLines(Control& c);
void AddLine(Control& c, std::string_view line);

// ---- User side (back-ends deliver user input through these) ----------------
// Each keeps the model in step and runs the handler, if any, through Fire.
void UserSetText(Control& c, std::string_view text);  // an edit's text typed; fires onEvent
void UserSelect(Control& c, int index);               // list pick; fires only when it changes
void UserClick(Control& c);                           // button press; fires onEvent
void UserCheck(Control& c, bool checked);             // check box toggled; no handler
void UserEnter(Control& c);                           // Enter in an edit; fires onEnter
// Runs a handler; an exception that escapes it is shown with the toolkit's
// standard exception message and the program goes on.
void Fire(const std::function<void()>& handler);

}  // namespace tk
