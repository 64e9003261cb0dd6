#pragma once
// Opening a file for reading only when it is a regular file. The open itself
// never waits (a FIFO with no writer, a terminal), and a FIFO, a device or a
// directory is refused as if it could not be opened, so that no operation
// hangs or reads without end.

#include <cstdio>

// Binary reading of the Windows-1251 path; nullptr when it cannot be opened
// or is not a regular file.
std::FILE* OpenRegularFile(const char* path);

// Why OpenRegularPath gave no file.
enum class ReadRefusal {
    CannotOpen,  // errno says why
    Directory,
    NotRegular,  // a FIFO, a device, a socket
};
// OpenRegularFile of a path as the system names it (a command line's
// argument, no conversion); on failure `refusal` says why.
std::FILE* OpenRegularPath(const char* systemPath, ReadRefusal& refusal);

// Creates or empties the regular file at the path for binary writing, in
// place. Never through a link, never a file with a second (hard) name, and
// never a FIFO, a device or a directory (nullptr, as when it cannot be
// created); the open never waits. The file stays locked (flock) while the
// stream is open, and one that another program holds locked is refused.
std::FILE* CreateRegularFile(const char* path);
