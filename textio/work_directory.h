#pragma once
// The work directory: the base of bd.cfg, ports.cfg, history.cfg, print.cfg,
// the trace file and the dialogs' initial directories. The program's session
// holds it; the file dialogs and InWorkDirectory use the one bound.

#include <string>

// Binds the work directory in force (Windows-1251, no final separator except
// a root's): the session's while its main window lives; nullptr binds none,
// that is the current directory.
void UseWorkDirectory(const std::string* directory);
// The work directory in force; empty when none is bound.
const std::string& BoundWorkDirectory();

// The path of the file `name` in the work directory in force (just `name`
// while it is empty, that is the current one).
std::string InWorkDirectory(const char* name);
