// The work directory in force for the file dialogs and the configuration
// files. Empty means the current directory until start-up chooses it.
#include "textio/work_directory.h"

#include "textio/os_files.h"

static const std::string noWorkDirectory;
static const std::string* boundWorkDirectory = &noWorkDirectory;

void UseWorkDirectory(const std::string* directory) {
    boundWorkDirectory = directory ? directory : &noWorkDirectory;
}

const std::string& BoundWorkDirectory() { return *boundWorkDirectory; }

std::string InWorkDirectory(const char* name) {
    const std::string& directory = BoundWorkDirectory();
    if (directory.empty()) return name;
    std::string path = directory;
    if (path.back() != PathSeparator) path += PathSeparator;
    return path + name;
}
