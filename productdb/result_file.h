#pragma once
// The file an operation writes: the result file chosen in the result dialog
// with its name checks and questions (a product file never takes a partial
// file's name), and the common file records are added to.

#include <cstdio>

// The result file checks and questions, then CreateOutputFile; nullptr when
// refused (logged) or declined. An existing file is overwritten only on Yes.
std::FILE* ChooseResultFile(const char* ext, char* path);
// Adding records: the existing common file opened for reading
// (*existed = true) or a new empty one opened for writing.
std::FILE* ChooseTovTarget(char* path, bool* existed);
