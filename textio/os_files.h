#pragma once
// File-system access by Windows-1251 paths. Paths inside the program are
// Windows-1251; on Linux they are handed to the system as UTF-8. Directory
// names `bd_tovar`, `log` and `report` match without regard to letter case.

#include <cstdio>
#include <string>

inline constexpr char PathSeparator =
#ifdef _WIN32
    '\\';
#else
    '/';
#endif

// fopen of a Windows-1251 path; nullptr when it fails or the name cannot be
// converted.
std::FILE* OpenPath(const char* path, const char* mode);
bool RemovePath(const char* path);
bool RenamePath(const char* from, const char* to);
bool PathExists(const char* path);
// True when both paths name one existing file (also through a link or a
// different spelling of the path).
bool SameFile(const char* a, const char* b);
// The path of `dir` + separator + `name` where `name` is a directory matched
// without regard to letter case when no exact match exists.
std::string JoinDirNoCase(const std::string& dir, const char* name);
