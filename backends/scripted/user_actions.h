#pragma once
// The user's hand on the two windows: performs one scenario action on the
// controls of Form1 or Form2 as a person would, refusing what a person could
// not do (a hidden or disabled control, an entry that is not in a list), and
// prints what a look at a window shows.

#include <string>

#include "backends/scripted/scenario.h"

namespace scripted {

// Performs a main-window action (group, item, type, port, speed, press, show)
// on Form1. A control the user cannot reach ends the run with status 2.
void PerformMainAction(const scenario::Action& a);
// Performs a record-editor action (field, flag, press) on Form2, likewise.
void PerformEditorAction(const scenario::Action& a);

// The "[layout] ..." line of the main window as it is now.
std::string LayoutLine();
// The "[editor MODE] ..." line of the record editor as it is now.
std::string EditorLine();

}  // namespace scripted
