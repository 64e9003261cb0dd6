#pragma once
// A file written whole or not at all. The new contents go to a temporary file
// beside the chosen one (same directory, so a rename can put it in place),
// created exclusively and never through a link; every write is checked, the
// file is flushed and synced, and only then does one rename put it under the
// chosen name, after which the directory is synced too. At every instant the
// chosen name holds either its old contents whole or the new ones whole; a
// run that fails or is killed leaves at most a temporary file, named
// "<chosen name>.<six letters or digits>", which no later run ever opens for
// its contents; the writer holds it locked (flock) until it is in place or
// removed, so that a later start can tell a leftover from a file being
// written (RemoveLeftoverTemporaries).
//
//   AtomicFile out;
//   if (!out.Begin(path)) ...            // cannot create: nothing was touched
//   std::fputs(text, out.Stream());      // any stdio writes (or a library
//                                        // writes out.TemporaryPath() by name)
//   if (!out.Finish()) ...               // a write, flush, sync or close failed
//   out.KeepOldAs(bakPath);              // optional: the old contents become the backup
//   if (!out.Replace()) ...              // the rename failed: the old file stays
//
// The destructor (and Abandon) removes the temporary file unless Replace has
// put it in place. Paths are Windows-1251, as everywhere in the program.

#include <cstdio>
#include <string>

class AtomicFile {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile() { Abandon(); }

    // Creates the temporary file for `path` and opens it for binary writing.
    // A regular file already at `path` lends its permission bits, and its
    // owner and group where the system lets the run give them (always as
    // root). False when the name cannot be converted, the file at `path` is
    // read-only (ReadOnlyTarget) or no file can be created in the directory.
    bool Begin(const char* path);
    // The stream to write to; nullptr before Begin and after Finish.
    std::FILE* Stream() const { return stream_; }
    // The temporary file's own path (as the system takes it), for a library
    // that writes a file by name (a spreadsheet or PDF writer): it writes
    // there, then Finish and Replace as usual.
    const std::string& TemporaryPath() const { return temporary_; }
    // Flushes, syncs and closes the temporary file. True only when every
    // write since Begin reached the disk.
    bool Finish();

    enum class Backup { Kept, NoOldFile, Failed };
    // Makes the file now at the chosen name also the file `bakPath` (a hard
    // link renamed over it; a synced copy where the file system has no hard
    // links), so that the chosen name is never missing.
    // NoOldFile when there is no file at the chosen name (the backup is then
    // left as it is); Failed when the link or the rename could not be made
    // (nothing changed, the backup is as it was).
    Backup KeepOldAs(const char* bakPath);
    // Renames the finished temporary file over the chosen name and syncs the
    // directory. False (temporary file removed, chosen file as it was) when
    // the rename fails, for instance over a directory.
    bool Replace();
    // Closes and removes the temporary file, if any.
    void Abandon();

private:
    void ReleaseLock();

    std::FILE* stream_ = nullptr;
    std::string target_;     // the chosen path, as the system takes it
    std::string temporary_;  // empty when there is nothing to remove
    int lock_ = -1;          // holds the temporary file's lock until Replace or Abandon
    bool written_ = true;    // no write has failed so far
};

// Removes the temporary files that runs killed while writing left in one of
// the program's own folders (native path): entries "<name>.<ext>.<six letters or digits>"
// with an extension the program writes (tov, bak, csv, xlsx, pdf, txt, cfg)
// whose six begin with a capital, a small letter and a digit, as UniqueName
// makes them, regular files that no running program holds locked.
void RemoveLeftoverTemporaries(const std::string& nativeDir);

// Whether `path` is a file this run may not write over: a regular file
// without any write bit in its mode (refused for root too, who could write
// it anyway) or that the running user has no write access to. Begin refuses
// such a target; false for a missing file.
bool ReadOnlyTarget(const char* path);

// `base` + "." + six letters or digits (a capital, a small letter and a
// digit first) that no file in the directory is likely to have; the caller creates or links it exclusively and tries again
// on a clash.
std::string UniqueName(const std::string& base);
// The directory part of a native path ("." when it has none).
std::string DirectoryOf(const std::string& nativePath);
// Syncs the directory so that a rename or create in it survives a crash.
void SyncDirectory(const std::string& nativeDir);
