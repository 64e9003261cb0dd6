#include "textio/regular_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "textio/os_files.h"

std::FILE* OpenRegularPath(const char* systemPath, ReadRefusal& refusal) {
    refusal = ReadRefusal::CannotOpen;
    const int fd = open(systemPath, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status;
    const bool known = fstat(fd, &status) == 0;
    const bool regular = known && S_ISREG(status.st_mode);
    if (known && !regular) refusal = S_ISDIR(status.st_mode) ? ReadRefusal::Directory : ReadRefusal::NotRegular;
    // Reads of a regular file never block; the flag is cleared all the same
    // so that the stream behaves as any other.
    std::FILE* file = nullptr;
    if (regular && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0) file = fdopen(fd, "rb");
    if (!file) {
        const int error = errno;
        close(fd);
        errno = error;
    }
    return file;
}

std::FILE* OpenRegularFile(const char* path) {
    std::string native;
    if (!SystemPath(path, native)) return nullptr;
    ReadRefusal ignored;
    return OpenRegularPath(native.c_str(), ignored);
}

// Takes the exclusive lock on the open file without waiting; true when
// another program holds it (a file system without locks lets the run go on).
static bool LockedByAnother(int fd) {
    return flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

std::FILE* CreateRegularFile(const char* path) {
    std::string native;
    if (!SystemPath(path, native)) return nullptr;
    const int fd = open(native.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    struct stat status;
    // Emptied only once it is known to be a regular file of one name (a
    // second name would lose its contents), and locked for the life of the
    // descriptor: a second program never empties the file of a run still
    // writing it.
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink > 1 ||
        LockedByAnother(fd) || ftruncate(fd, 0) != 0 ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(fd);
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "wb");
    if (!file) close(fd);
    return file;
}
