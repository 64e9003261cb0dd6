#pragma once
#include "textio/file_choice.h"

// The file an operation writes: the result file chosen in the result dialog
// with its name checks and questions (a product file never takes a partial
// file's name), and the common file records are added to.

// The result dialog and the name checks of ChooseResultFile, without looking
// at what is at the name: true with `path` holding a name that may be
// written (refusals logged).
bool ChooseResultPath(const char* ext, char* path, const char* title = ResultFileTitle);
// A chosen result name without extension: logs it, asks "Нет расширения
// файла. Добавить?" and on Yes appends "." and `ext` (logged). False when the
// user declines or the longer path would not fit (logged).
bool AddMissingExtension(char* path, const char* ext);
// What is at a chosen result name: false, after the message, for a link, a
// directory or a device (AcceptResultTarget) or when the user does not
// answer Yes to "Файл уже существует. Переписать?" for an existing file (also
// one that cannot be read); true for a missing file or on Yes.
bool AgreeToOverwrite(const char* path);
// The result file checks and questions; false when refused (told) or
// declined. A link, a directory or a device is refused (AcceptResultTarget);
// an existing file may be overwritten only on Yes. Nothing is created: the
// caller writes the result whole or not at all (BeginOutput).
bool ChooseResultFile(const char* ext, char* path, const char* title = ResultFileTitle);
// Adding records: the result dialog ("Файл для добавления записей") and the
// name checks of a common file (an extension added on the user's Yes).
// Nothing is opened or created.
bool ChooseTovName(char* path);
