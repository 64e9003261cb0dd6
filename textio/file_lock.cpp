#include "textio/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

FileLock::Outcome FileLock::Take(std::FILE* opened) {
    Release();
    if (!opened) return Outcome::Failed;
    identity_ = IdentifyOpenFile(opened);
    fd_ = fcntl(fileno(opened), F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) return Outcome::Failed;
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return Outcome::Taken;
    const bool busy = errno == EWOULDBLOCK;
    close(fd_);
    fd_ = -1;
    if (busy) identity_ = {};
    return busy ? Outcome::Busy : Outcome::Failed;
}

bool FileLock::ChangedOnDisk(const char* path) const {
    return !Unchanged(identity_, IdentifyPath(path));
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this == &other) return *this;
    Release();
    fd_ = other.fd_;
    identity_ = other.identity_;
    other.fd_ = -1;
    other.identity_ = {};
    return *this;
}

void FileLock::Release() {
    if (fd_ >= 0) close(fd_);  // closing the last descriptor ends the lock
    fd_ = -1;
    identity_ = {};
}
