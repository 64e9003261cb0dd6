#include "textio/file_identity.h"

#include <sys/stat.h>

#include <string>

#include "textio/os_files.h"

PathKind KindOfPath(const char* path) {
    std::string native;
    if (!SystemPath(path, native)) return PathKind::BadName;
    struct stat status;
    if (lstat(native.c_str(), &status) != 0) return PathKind::Missing;
    if (S_ISLNK(status.st_mode)) return PathKind::Link;
    if (S_ISDIR(status.st_mode)) return PathKind::Directory;
    if (S_ISREG(status.st_mode)) return PathKind::Regular;
    return PathKind::Other;
}

static FileIdentity FromStatus(const struct stat& status) {
    FileIdentity identity;
    identity.exists = true;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.size = status.st_size;
    identity.modifiedSeconds = status.st_mtim.tv_sec;
    identity.modifiedNanoseconds = status.st_mtim.tv_nsec;
    return identity;
}

FileIdentity IdentifyPath(const char* path) {
    std::string native;
    struct stat status;
    if (!SystemPath(path, native) || stat(native.c_str(), &status) != 0) return {};
    return FromStatus(status);
}

FileIdentity IdentifyOpenFile(std::FILE* file) {
    struct stat status;
    if (!file || fstat(fileno(file), &status) != 0) return {};
    return FromStatus(status);
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

bool Unchanged(const FileIdentity& before, const FileIdentity& now) {
    if (!before.exists || !now.exists) return before.exists == now.exists;
    return SameFile(before, now) && before.size == now.size &&
           before.modifiedSeconds == now.modifiedSeconds &&
           before.modifiedNanoseconds == now.modifiedNanoseconds;
}
