#pragma once
// The current directory, which relative paths start from: reading it,
// entering another one, and resolving a directory's path against it.

#include <string>

// The current directory's path in Windows-1251; "." when it cannot be read
// or has no Windows-1251 spelling.
std::string CurrentDirectory();

// Makes the directory named as the system spells it the current one; false
// when it cannot be entered.
bool EnterDirectory(const char* systemPath);

// The absolute path, links resolved, of the existing directory named as the
// system spells it (and so spelt); false when there is no such directory.
bool ResolveDirectory(const char* systemPath, std::string& absolute);
