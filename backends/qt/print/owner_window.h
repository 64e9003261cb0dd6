#pragma once
// The program's window the user looks at: the owner of a modal box, dialog
// or progress window, so the window manager keeps it above that window and
// centres it there.

class QWidget;

namespace tkprint {

// The active window, else the first visible top-level window of the program
// (the active one is unknown before the window manager has told, and
// without a display).
QWidget* OwnerWindow();

}  // namespace tkprint
