#pragma once
// The user's hand on the product table window in the runner: performs the
// table verbs through the window's commands and prints what a look at the
// window shows ("[table] ...", "[row N] ...", "[finding] ...").

#include <string>

#include "backends/scripted/scenario.h"
#include "table/form3.h"

namespace scripted {

// True when the action is one the product table window takes: its own
// verbs, and `show`, `flag`, `press delete` and `press save`, which it shares.
bool IsTableAction(const scenario::Action& a);
// Performs the action on the window's state. An action the user could not
// take (a row not shown, a cell with not one row selected) ends the run with
// status 2.
void PerformTableAction(const scenario::Action& a, TForm3& form);
// The "[table] ..." line of the window as it is now.
std::string TableLine(const TForm3& form);

}  // namespace scripted
