#pragma once
// Keeps a second program (or a second copy of this one) off a file while an
// operation works on it: an advisory lock (flock) on the open file, held from
// the load to the save. Both copies of this program take it, so the second is
// refused at once instead of silently undoing the first one's work.
//
//   FileLock lock;
//   if (lock.Take(input) != FileLock::Outcome::Taken) ...   // busy: refuse, write nothing
//   ... load, edit ...
//   if (lock.ChangedOnDisk(path)) ...              // another writer: ask first
//
// The lock lives on a descriptor of its own, so closing the input stream
// keeps it; it ends with the object (or Release).

#include <cstdio>

#include "textio/file_identity.h"

class FileLock {
public:
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // Takes over the other's lock (which then holds none), ending its own.
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock() { Release(); }

    enum class Outcome { Taken, Busy, Failed };
    // Locks the file `opened` reads, exclusively and without waiting, and
    // notes its identity. Busy when another run holds it; Failed when the
    // file system has no locks (the identity is noted all the same).
    Outcome Take(std::FILE* opened);
    // Whether the file at `path` is no longer the one locked, or has changed
    // in size or time since Take.
    bool ChangedOnDisk(const char* path) const;
    const FileIdentity& Identity() const { return identity_; }
    void Release();

private:
    int fd_ = -1;
    FileIdentity identity_;
};
