#pragma once
// The system's calls on file descriptors, as they are: opening a regular
// file, reading, closing, telling which file one is, linking into an open
// directory. A failed call, an interrupted one included, answers -1 (or
// false) with errno set.

#include <cstddef>
#include <cstdint>

// Opens the regular file at the path as the system spells it for reading:
// never through a link, never waiting; -1 when it cannot be opened or is
// not a regular file.
int OpenRegularDescriptor(const char* systemPath);
// Up to `size` bytes from the descriptor's position on; 0 at the end, -1 on
// a failure.
int64_t ReadDescriptor(int fd, char* buffer, size_t size);
// Up to `size` bytes from the offset `at`, the descriptor's position left as
// it is; 0 at the end, -1 on a failure.
int64_t ReadDescriptorAt(int fd, char* buffer, size_t size, int64_t at);
void CloseDescriptor(int fd);

// Whether the open descriptor is the regular file at the path itself (no
// link in its place).
bool DescriptorIsFileAt(int fd, const char* systemPath);
// Gives the file at the path `existing` (a link there is not followed) the
// second name `name` in the open directory `directory`; 0 when made, -1
// otherwise.
int LinkIntoDirectory(const char* existing, int directory, const char* name);
