// The work directory: the base of bd.cfg, the trace file and the dialogs'
// initial directories. Empty means the current directory until start-up
// chooses it.
#include "textio/work_directory.h"

#include "textio/os_files.h"

// ---- Shared state ----------------------------------------------------------------
std::string WorkDirectory;
std::string NamedWorkDirectory;

std::string InWorkDirectory(const char* name) {
    if (WorkDirectory.empty()) return name;
    std::string path = WorkDirectory;
    if (path.back() != PathSeparator) path += PathSeparator;
    return path + name;
}
