#pragma once
// The guard of a CSV name against formulas: Calc, Gnumeric and Excel take a
// field that begins with '=', '+', '-' or '@' (or a tab or a carriage
// return before one) for a formula and evaluate it. The export writes such a
// name with a leading apostrophe, which the programs show as text; the
// import of a CSV drops it again, so the name comes back as it was.
//
// A name that already begins with apostrophes before such a character gets
// one more, so that every name comes back exactly.

#include <string>

// The name as the CSV export writes it.
std::string GuardedName(const std::string& name);

// The name of a CSV cell as the export wrote it: one apostrophe dropped when
// it is the guard's.
void DropNameGuard(std::string& text);
