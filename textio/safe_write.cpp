#include "textio/safe_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "textio/os_files.h"

std::string DirectoryOf(const std::string& nativePath) {
    const size_t separator = nativePath.rfind('/');
    if (separator == std::string::npos) return ".";
    if (separator == 0) return "/";
    return nativePath.substr(0, separator);
}

void SyncDirectory(const std::string& nativeDir) {
    const int fd = open(nativeDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);  // some file systems cannot sync a directory; the rename stands anyway
    close(fd);
}

std::string UniqueName(const std::string& base) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[6] = {};
    if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        // Without the kernel's randomness, the process id and a counter are unique enough
        // among runs, and O_EXCL still refuses a clash.
        static unsigned counter = 0;
        const unsigned value = static_cast<unsigned>(getpid()) * 7919u + counter++;
        for (unsigned i = 0; i < sizeof random; ++i) random[i] = static_cast<unsigned char>(value >> (i * 5));
    }
    // A capital, a small letter and a digit come first: a name a person
    // gives a copy ("goods.tov.backup", "goods.tov.Backup", "goods.tov.old001")
    // never has all three there, so RemoveLeftoverTemporaries never takes it
    // for one of these.
    std::string name = base + ".";
    name += letters[random[0] % 26];
    name += letters[26 + random[1] % 26];
    name += letters[52 + random[2] % 10];
    for (unsigned i = 3; i < sizeof random; ++i) name += letters[random[i] % (sizeof letters - 1)];
    return name;
}

// Creates a new file named after `base` (UniqueName) for writing; its name
// in `name`. -1 when none can be created.
static int CreateExclusive(const std::string& base, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = UniqueName(base);
        // O_EXCL never follows a link and never opens a file that is already there.
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Copies the regular file `from` to a new, synced file named after `base`
// (its name in `name`). False, with nothing left behind, when that fails.
static bool CopyToNewFile(const std::string& from, const std::string& base, std::string& name) {
    const int in = open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return false;
    const int out = CreateExclusive(base, name);
    bool copied = out >= 0;
    char buffer[65536];
    for (ssize_t n; copied && (n = read(in, buffer, sizeof buffer)) != 0;)
        copied = n > 0 && write(out, buffer, static_cast<size_t>(n)) == n;
    close(in);
    if (out < 0) return false;
    copied = fsync(out) == 0 && copied;
    copied = close(out) == 0 && copied;
    if (!copied) unlink(name.c_str());
    return copied;
}

static bool ReadOnlyNative(const std::string& native) {
    struct stat st;
    if (lstat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return (st.st_mode & 0222) == 0 || access(native.c_str(), W_OK) != 0;
}

bool ReadOnlyTarget(const char* path) {
    std::string native;
    return SystemPath(path, native) && ReadOnlyNative(native);
}

// Gives the new file the old one's owner and group (a save as root must not
// hand a user's file to root), or at least its group.
static void KeepOwner(int fd, const struct stat& old) {
    if (fchown(fd, old.st_uid, old.st_gid) == 0) return;
    if (fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) return;
    // An ordinary user may not give a file away: it stays the user's, as
    // any file the user creates.
}

bool AtomicFile::Begin(const char* path) {
    Abandon();
    written_ = true;
    if (!SystemPath(path, target_) || ReadOnlyNative(target_)) return false;
    const int fd = CreateExclusive(target_, temporary_);
    if (fd < 0) {
        temporary_.clear();
        return false;
    }
    // A second descriptor keeps the lock while the stream is closed before
    // the rename; it cannot be busy on a file just created.
    lock_ = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (lock_ >= 0) flock(lock_, LOCK_EX | LOCK_NB);
    struct stat old;
    if (lstat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        KeepOwner(fd, old);  // first: a change of owner clears the mode's special bits
        fchmod(fd, old.st_mode & 0777);
    }
    stream_ = fdopen(fd, "wb");
    if (!stream_) {
        close(fd);
        Abandon();
        return false;
    }
    return true;
}

bool AtomicFile::Finish() {
    if (!stream_) return false;
    bool whole = std::fflush(stream_) == 0 && std::ferror(stream_) == 0;
    whole = fsync(fileno(stream_)) == 0 && whole;
    whole = std::fclose(stream_) == 0 && whole;
    stream_ = nullptr;
    written_ = whole;
    return whole;
}

AtomicFile::Backup AtomicFile::KeepOldAs(const char* bakPath) {
    std::string bak;
    if (!SystemPath(bakPath, bak)) return Backup::Failed;
    // A second name for the old file first, then that name renamed over the
    // backup: the chosen name keeps the old contents throughout.
    std::string second;
    int linked = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        second = UniqueName(bak);
        linked = link(target_.c_str(), second.c_str());
        if (linked == 0 || errno != EEXIST) break;
    }
    if (linked != 0) {
        if (errno == ENOENT) return Backup::NoOldFile;
        // A file system without hard links (FAT on a memory stick): a copy of
        // the old file serves as well, at the price of its bytes.
        if (!CopyToNewFile(target_, bak, second)) return Backup::Failed;
    }
    if (rename(second.c_str(), bak.c_str()) != 0) {
        unlink(second.c_str());
        return Backup::Failed;
    }
    return Backup::Kept;
}

bool AtomicFile::Replace() {
    if (stream_ || temporary_.empty() || !written_) return false;
    if (rename(temporary_.c_str(), target_.c_str()) != 0) {
        Abandon();
        return false;
    }
    temporary_.clear();
    SyncDirectory(DirectoryOf(target_));
    ReleaseLock();
    return true;
}

void AtomicFile::Abandon() {
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
    ReleaseLock();
}

void AtomicFile::ReleaseLock() {
    if (lock_ >= 0) close(lock_);
    lock_ = -1;
}

// Whether the name is one UniqueName gives for a file the program writes.
static bool TemporaryName(const std::string& name) {
    static const char* const written[] = {"tov", "bak", "csv", "xlsx", "pdf", "txt", "cfg"};
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.size() - dot != 7) return false;
    for (size_t i = dot + 4; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    if (!std::isupper(static_cast<unsigned char>(name[dot + 1])) ||
        !std::islower(static_cast<unsigned char>(name[dot + 2])) ||
        !std::isdigit(static_cast<unsigned char>(name[dot + 3])))
        return false;
    const size_t extension = name.rfind('.', dot - 1);
    if (dot == 0 || extension == std::string::npos || extension == 0) return false;
    const std::string ext = name.substr(extension + 1, dot - extension - 1);
    for (const char* w : written)
        if (strcasecmp(ext.c_str(), w) == 0) return true;
    return false;
}

void RemoveLeftoverTemporaries(const std::string& nativeDir) {
    DIR* dir = opendir(nativeDir.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        if (!TemporaryName(entry->d_name)) continue;
        const std::string path = nativeDir + "/" + entry->d_name;
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat status;
        // Removed under the lock: no writer reopens a temporary name.
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(path.c_str());
        close(fd);
    }
    closedir(dir);
}
