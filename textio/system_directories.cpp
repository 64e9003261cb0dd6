/*
 * Asks the system about a path with lstat and stat, and builds a missing directory chain by
 * recursion, parents first.
 */
#include "textio/system_directories.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

bool EntryExists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MakeDirectories(const std::string& path, bool& created, std::string& error) {
    created = false;
    if (IsDirectory(path)) return true;
    const size_t slash = path.find_last_of('/');
    // The recursion ends at an existing directory or a path with no slash past its first
    // character: /a/b tries /a and goes no higher.
    if (slash != std::string::npos && slash > 0) {
        bool parentCreated = false;
        if (!MakeDirectories(path.substr(0, slash), parentCreated, error)) return false;
    }
    // EEXIST is not final: the check below decides, so a plain file at the path fails.
    if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    created = IsDirectory(path);
    if (!created) error = path + ": not a directory";
    return created;
}
