#pragma once
// The per-user work directory of a desktop start: $XDG_DATA_HOME/bdtovar, by
// default ~/.local/share/bdtovar. Paths here are the system's (UTF-8).

#include <string>

// The directory's path; empty when neither XDG_DATA_HOME nor HOME gives one.
std::string UserDirectory();

// Creates `dir` (with its parents) and log, bd_tovar and report inside it,
// each when missing. The sample пример.tov is put into bd_tovar unless the
// mark `.sample-done` in `dir` says it was there once (the user may have
// removed it); an existing file of that name is never replaced. False, with
// the reason in `error`, when a directory cannot be made.
bool PrepareUserDirectory(const std::string& dir, std::string& error);
