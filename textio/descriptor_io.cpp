/*
 * Hands each request to the system once, without retrying, so callers deal with short reads and
 * interruptions themselves.
 */
#include "textio/descriptor_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenRegularDescriptor(const char* systemPath) {
    // O_NONBLOCK keeps a FIFO without a writer from blocking the open. The type is then checked on
    // the descriptor, so renaming the path meanwhile changes nothing.
    const int fd = open(systemPath, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status;
    if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (fd >= 0) close(fd);
        return -1;
    }
    return fd;
}

int64_t ReadDescriptor(int fd, char* buffer, size_t size) { return read(fd, buffer, size); }

int64_t ReadDescriptorAt(int fd, char* buffer, size_t size, int64_t at) {
    return pread(fd, buffer, size, static_cast<off_t>(at));
}

void CloseDescriptor(int fd) { close(fd); }

bool DescriptorIsFileAt(int fd, const char* systemPath) {
    struct stat atPath, opened;
    // Device and inode number together identify a file.
    return lstat(systemPath, &atPath) == 0 && S_ISREG(atPath.st_mode) && fstat(fd, &opened) == 0 &&
           atPath.st_dev == opened.st_dev && atPath.st_ino == opened.st_ino;
}

int LinkIntoDirectory(const char* existing, int directory, const char* name) {
    return linkat(AT_FDCWD, existing, directory, name, 0);  // a link itself is never followed
}
