#pragma once
// A directory the program keeps files of its own in, opened by descriptor:
// it and every file in it are reached without following a link, only
// regular files are read, and each file is written whole or not at all (a
// temporary file in the directory, synced, renamed over the name, the
// directory synced), as textio/safe_write.h does for a chosen file.
//
//   SafeFolder folder;
//   if (!folder.Open(parentDir, "name", SafeFolder::Create)) ...
//   folder.Lock();                          // one run at a time changes it
//   folder.WriteWhole("index.txt", bytes);
//
// Names are as the system takes them (UTF-8 on Linux).

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

class SafeFolder {
public:
    SafeFolder() = default;
    SafeFolder(const SafeFolder&) = delete;
    SafeFolder& operator=(const SafeFolder&) = delete;
    ~SafeFolder() { Close(); }

    enum Mode { Existing, Create };
    // Opens the directory `name` inside the directory `parent` (a path).
    // False when either is missing (and Existing), a link or not a directory.
    bool Open(const std::string& parent, const std::string& name, Mode mode);
    // The same inside another open folder.
    bool Open(const SafeFolder& parent, const std::string& name, Mode mode);
    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    // Waits until no other run holds the folder, then holds it until Close.
    bool Lock();
    void Close();

    // Reads the regular file `name` whole; false when it is missing, a link,
    // not regular or unreadable.
    bool ReadWhole(const std::string& name, std::string& bytes) const;
    // Opens the regular file `name` for reading (never a link, never
    // waiting); -1 when it cannot.
    int OpenRegular(const std::string& name) const;
    // Puts `bytes` under `name`, whole.
    bool WriteWhole(const std::string& name, std::string_view bytes) const;
    // Puts a copy of what the open file `from` holds from its start under
    // `name`, whole. `name` must be free: an existing file is not replaced.
    bool CopyWhole(const std::string& name, int from) const;
    // Whether `name` exists (as anything, a link included).
    bool Has(const std::string& name) const;
    // The size of the regular file `name`; -1 when it is none.
    int64_t SizeOf(const std::string& name) const;
    bool Remove(const std::string& name) const;
    void Sync() const;

private:
    // A new temporary file in the folder named after `base`, open for
    // writing; its name in `temporary`. -1 when none can be made.
    int CreateTemporary(const std::string& base, std::string& temporary) const;
    // Syncs and closes `out`, then renames `temporary` to `name`; the
    // temporary file is removed on any failure.
    bool Commit(int out, bool written, const std::string& temporary, const std::string& name,
                bool replace) const;

    int fd_ = -1;
};
