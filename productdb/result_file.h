#pragma once
// The file an operation writes: the result file chosen in the result dialog
// with its name checks and questions (a product file never takes a partial
// file's name), and the common file records are added to.

#include <cstdio>

// The result dialog and the name checks of ChooseResultFile, without the
// overwrite question and without creating the file: true with `path` holding
// a name that may be written (refusals logged).
bool ChooseResultPath(const char* ext, char* path);
// The result file checks and questions, then CreateOutputFile; nullptr when
// refused (logged) or declined. An existing file is overwritten only on Yes.
std::FILE* ChooseResultFile(const char* ext, char* path);
// Adding records: the existing common file opened for reading
// (*existed = true) or a new empty one opened for writing.
std::FILE* ChooseTovTarget(char* path, bool* existed);

// A chosen result name without extension: logs it, asks "Нет расширения
// файла. Добавить?" and on Yes appends "." and `ext` (logged). False when the
// user declines or the longer path would not fit (logged).
bool AddMissingExtension(char* path, const char* ext);
// True when nothing is at `path`, or the user answers Yes to "Файл уже
// существует. Переписать?" (asked also for a file that cannot be read).
bool AgreeToOverwrite(const char* path);
