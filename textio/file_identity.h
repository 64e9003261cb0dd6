#pragma once
// What a path is on disk, and which file it is: device and inode (so that two
// names of one file are known as one), with the size and modification time
// that tell whether it has changed since it was read.

#include <cstdint>
#include <cstdio>

enum class PathKind { Missing, Regular, Link, Directory, Other, BadName };

// The kind of the entry itself (a link is a Link, whatever it points at).
// BadName when the Windows-1251 name cannot be converted.
PathKind KindOfPath(const char* path);

struct FileIdentity {
    bool exists = false;  // false: nothing was there (the other fields are 0)
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
};

// The identity of the file the path names (links followed); exists = false
// when there is none.
FileIdentity IdentifyPath(const char* path);
// The identity of an open file.
FileIdentity IdentifyOpenFile(std::FILE* file);

// Whether both name one existing file (same device and inode).
bool SameFile(const FileIdentity& a, const FileIdentity& b);
// Whether `now` is the file `before` was, unchanged in size and time (or
// both are missing).
bool Unchanged(const FileIdentity& before, const FileIdentity& now);
