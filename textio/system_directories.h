#pragma once
// Directory entries by the path as the system spells it (UTF-8 on Linux,
// no conversion): whether one is there, whether it is a directory, and
// making a directory with its parents.

#include <string>

// Whether an entry of any kind is at the path (a link counts, wherever it
// points).
bool EntryExists(const std::string& path);
// Whether the path names a directory (links followed).
bool IsDirectory(const std::string& path);
// Makes the directory and any missing parents, as mkdir -p does; `created`
// tells whether the last part was made now. On failure `error` names the
// path and the reason.
bool MakeDirectories(const std::string& path, bool& created, std::string& error);
