#pragma once
// A file handle that closes itself, so that an operation closes its file in
// every outcome by construction rather than on each of its exits.

#include <cstdio>
#include <utility>

// Closes the file (when not null) and sets it to null. False when closing
// failed (buffered data could not be written).
bool CloseFile(std::FILE*& file);

class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(std::FILE* file) : file_(file) {}
    FileHandle(FileHandle&& other) noexcept : file_(std::exchange(other.file_, nullptr)) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        if (this != &other) {
            Close();
            file_ = std::exchange(other.file_, nullptr);
        }
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }

    std::FILE* get() const { return file_; }
    explicit operator bool() const { return file_ != nullptr; }
    // Closes now (where the close's result matters, or before the file is
    // renamed); false when closing failed. Nothing to do when not open.
    bool Close() { return CloseFile(file_); }

private:
    std::FILE* file_ = nullptr;
};
