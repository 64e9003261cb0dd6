#pragma once
// The work directory: the base of bd.cfg, ports.cfg, the trace file and the
// dialogs' initial directories.

#include <string>

// ---- Shared state ----------------------------------------------------------------
extern std::string WorkDirectory;  // Windows-1251, no final separator (except a root)
// The directory the command line named (--work-dir), Windows-1251; empty
// when none was. Start-up takes it as it is, without looking for the
// configuration directory.
extern std::string NamedWorkDirectory;

// The path of the file `name` in the work directory (just `name` while the
// work directory is still empty, that is the current one).
std::string InWorkDirectory(const char* name);
