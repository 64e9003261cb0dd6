#pragma once
// Files and scratch directories for the tests: a whole file read or written
// as bytes, and a fresh directory under the system's temporary directory
// that goes away with its object.

#include <filesystem>
#include <string>

// The whole file's bytes (empty when it cannot be read).
std::string ReadBytes(const std::filesystem::path& path);
// Writes the bytes as the whole file, making its directories; throws when
// it cannot.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// A fresh directory "<temporary directory>/<prefix>-XXXXXX", removed with
// everything in it when the object goes; throws when none can be made.
struct ScratchDir {
    explicit ScratchDir(const std::string& prefix = "bdtovar-test");
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // A path inside the directory.
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    std::filesystem::path path;
};
