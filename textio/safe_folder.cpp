/*
 * Keeps one directory open by descriptor and reaches every file relative to it, so renaming the
 * directory later does not send the work elsewhere. Both writers take the same route:
 * CreateTemporary makes a new file, WriteAll fills it, and Commit syncs it, renames it and cleans
 * up. WriteWhole replaces an existing name, while CopyWhole refuses one. Open must succeed before
 * the file calls can, and Lock belongs before changes that another run must not interleave with.
 */
#include "textio/safe_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "textio/safe_write.h"

static int OpenDirectoryAt(int parent, const std::string& name, SafeFolder::Mode mode) {
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = openat(parent, name.c_str(), flags);
    if (fd < 0 && errno == ENOENT && mode == SafeFolder::Create && mkdirat(parent, name.c_str(), 0777) == 0) {
        fsync(parent);  // the new directory survives a crash with what goes into it
        fd = openat(parent, name.c_str(), flags);
    }
    return fd;
}

bool SafeFolder::Open(const std::string& parent, const std::string& name, Mode mode) {
    Close();
    const int parentFd = open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0) return false;
    fd_ = OpenDirectoryAt(parentFd, name, mode);
    close(parentFd);
    return fd_ >= 0;
}

bool SafeFolder::Open(const SafeFolder& parent, const std::string& name, Mode mode) {
    Close();
    // Close has already run, so a folder passed as its own parent is no longer open here and the
    // call returns false.
    if (!parent.IsOpen()) return false;
    fd_ = OpenDirectoryAt(parent.fd_, name, mode);
    return fd_ >= 0;
}

bool SafeFolder::Lock() {
    int locked;
    // A signal can interrupt the wait, which is then simply resumed. The lock belongs to the open
    // descriptor, so Close releases it without an unlock call.
    do locked = flock(fd_, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    // A file system without locks leaves the folder to one run at a time by
    // the file's own lock.
    return locked == 0 || errno == ENOLCK || errno == EOPNOTSUPP;
}

void SafeFolder::Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

int SafeFolder::OpenRegular(const std::string& name) const {
    // O_NONBLOCK keeps the open from waiting on a FIFO. The type is then checked on the
    // descriptor, not the name, so the file examined is the very one returned.
    const int fd = openat(fd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status;
    if (fd >= 0 && fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

bool SafeFolder::ReadWhole(const std::string& name, std::string& bytes) const {
    bytes.clear();
    const int fd = OpenRegular(name);
    if (fd < 0) return false;
    char buffer[65536];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
    close(fd);
    // The loop ends with 0 at the end of the file and -1 on an error; after an error, `bytes`
    // still holds the part already read.
    return n == 0;
}

int SafeFolder::CreateTemporary(const std::string& base, std::string& temporary) const {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = UniqueName(base);
        const int fd =
            openat(fd_, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a name clash is worth another random name; a full disk or a missing permission ends
        // the attempts at once with -1.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool SafeFolder::Commit(int out, bool written, const std::string& temporary, const std::string& name,
                        bool replace) const {
    // fsync and close stand first in their conditions so that both run even after a failed write,
    // and `out` is closed on every path. Syncing before the rename keeps a crash from leaving the
    // final name on incomplete contents.
    written = fsync(out) == 0 && written;
    written = close(out) == 0 && written;
    if (written) {
        int renamed = replace ? renameat(fd_, temporary.c_str(), fd_, name.c_str())
                              : renameat2(fd_, temporary.c_str(), fd_, name.c_str(), RENAME_NOREPLACE);
        // A file system that cannot refuse a clash in the rename: the name
        // was looked at by the caller, who holds the folder.
        if (renamed != 0 && !replace && errno == EINVAL && !Has(name))
            renamed = renameat(fd_, temporary.c_str(), fd_, name.c_str());
        if (renamed == 0) {
            Sync();
            return true;
        }
    }
    unlinkat(fd_, temporary.c_str(), 0);
    return false;
}

static bool WriteAll(int fd, const char* data, size_t size) {
    // write may accept fewer bytes than asked: if 40000 of 65536 are taken, the next round sends
    // the remaining 25536.
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SafeFolder::WriteWhole(const std::string& name, std::string_view bytes) const {
    std::string temporary;
    const int out = CreateTemporary(name, temporary);
    if (out < 0) return false;
    return Commit(out, WriteAll(out, bytes.data(), bytes.size()), temporary, name, true);
}

bool SafeFolder::CopyWhole(const std::string& name, int from) const {
    std::string temporary;
    const int out = CreateTemporary(name, temporary);
    if (out < 0) return false;
    bool written = lseek(from, 0, SEEK_SET) == 0;
    char buffer[65536];
    // A read error gives -1, which enters the body and clears `written`, so Commit removes the
    // partial copy instead of renaming it. Only 0, the end of the file, leaves the loop with
    // `written` still true.
    for (ssize_t n; written && (n = read(from, buffer, sizeof buffer)) != 0;)
        written = n > 0 && WriteAll(out, buffer, static_cast<size_t>(n));
    return Commit(out, written, temporary, name, false);
}

bool SafeFolder::Has(const std::string& name) const {
    struct stat status;
    return fstatat(fd_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

int64_t SafeFolder::SizeOf(const std::string& name) const {
    struct stat status;
    // -1 keeps a missing or non-regular file apart from an empty one, whose size is 0.
    if (fstatat(fd_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) return -1;
    return status.st_size;
}

bool SafeFolder::Remove(const std::string& name) const { return unlinkat(fd_, name.c_str(), 0) == 0; }

void SafeFolder::Sync() const { fsync(fd_); }
