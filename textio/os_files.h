#pragma once
// File-system access by Windows-1251 paths. Paths inside the program are
// Windows-1251; on Linux they are handed to the system as UTF-8. Directory
// names `bd_tovar`, `log` and `report` match without regard to letter case.
// The separator, the root and how a name reaches the system are stated here.
//
// The system's own calls are made in textio/ alone: here and in
// current_directory, descriptor_io, descriptor_stream, file_identity,
// file_lock, regular_file, safe_folder, safe_write, system_directories and
// terminal. A port to another system replaces those files; the one call
// outside them is the size of the file the progress bar follows
// (operation/read_progress, a layer below this one).

#include <cstdio>
#include <string>

inline constexpr char PathSeparator = '/';
// Characters of the root in front of every chosen path ("/").
inline constexpr int PathRootLength = 1;

// Whether the characters just before `position` of the path are its root, so
// that a separator search ending there has reached the top.
inline bool RootEndsAt(const char* path, int position) {
    return position == 1 && path[0] == '/';
}

// The Windows-1251 path as the operating system takes it; false when the name
// holds a byte that stands for no character (the program must never open a
// different file than the one named).
bool SystemPath(const char* path, std::string& out);
bool PathExists(const char* path);
// The path of `dir` + separator + `name` where `name` is a directory matched
// without regard to letter case when no exact match exists.
std::string JoinDirNoCase(const std::string& dir, const char* name);
