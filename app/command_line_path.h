#pragma once
// The one rule for a file named on the command line (UTF-8) by every runner
// command that takes one: `export`, `import`, `compare`, `tags`, `versions`,
// `restore` and the --pdf option. The program works in Windows-1251, so the
// name must be one exactly: a name it would change is refused, and the
// program never opens a different file than the one named.

#include <string>

struct ArgumentPath {
    std::string written;   // Windows-1251, as written: what the log shows
    std::string absolute;  // Windows-1251, made absolute and normalised, as a file dialog gives it
};

// False when the argument names no file the program can take: it is empty,
// it is no UTF-8 or holds a character Windows-1251 lacks, or it is, written
// or made absolute, 256 bytes or longer (the program's path buffers).
bool ReadArgumentPath(const char* utf8, ArgumentPath& path);
