/*
 * Asks the system for the process's current directory, changes it, or resolves a path against it.
 */
#include "textio/current_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "textio/cp1251.h"

std::string CurrentDirectory() {
    char buffer[4096];
    if (!getcwd(buffer, sizeof buffer)) return ".";
    std::string converted;
    if (!Utf8ToCp1251(buffer, converted)) return ".";
    return converted;
}

bool EnterDirectory(const char* systemPath) { return chdir(systemPath) == 0; }

bool ResolveDirectory(const char* systemPath, std::string& absolute) {
    char resolved[PATH_MAX];
    struct stat info;
    // The type is checked on the resolved path, and `absolute` is left untouched on failure.
    if (!realpath(systemPath, resolved) || stat(resolved, &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    absolute = resolved;
    return true;
}
