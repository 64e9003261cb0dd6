#pragma once
// A result file that appears under its chosen name only when it is complete:
// it is written under a temporary name beside the chosen one (same
// directory, so one rename puts it in place), and a run that fails leaves
// the chosen file as it was.
//
//   PendingResult out;
//   if (!out.Begin(path)) ...        // reported: nothing was touched
//   ... write to out.Stream(), or let a library write out.NativeTemp() ...
//   if (!out.Commit()) ...           // reported: the chosen file is as it was

#include <cstdio>
#include <string>

class PendingResult {
public:
    PendingResult() = default;
    PendingResult(const PendingResult&) = delete;
    PendingResult& operator=(const PendingResult&) = delete;
    ~PendingResult() { Abandon(); }

    // Creates the temporary file for the Windows-1251 `path` ("path.part",
    // or "path.part1" ... when that name is taken), open for binary writing.
    // False after "Не могу создать файл \r(path)".
    bool Begin(const char* path);
    std::FILE* Stream() const { return stream_; }
    // The temporary file's path and its directory as the system takes them,
    // for a library that writes the file by name.
    const std::string& NativeTemp() const { return nativeTemp_; }
    std::string NativeDirectory() const;
    // Closes the stream (when still open) and renames the file over the
    // chosen name. False, after "Не могу записать файл \r(path)", when a
    // write or the rename failed; the temporary file is then removed.
    bool Commit();
    // Closes and removes the temporary file, if any.
    void Abandon();

private:
    std::string path_;        // the chosen path, Windows-1251
    std::string temp_;        // the temporary path, Windows-1251; empty when none
    std::string nativeTemp_;
    std::FILE* stream_ = nullptr;
};
