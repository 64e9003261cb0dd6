#pragma once
// The name checks every record operation applies to its chosen common file.

#include "textio/file_handle.h"

// Refuses a name that cannot be split
// ("Ошибка в имени файла") and the five partial file names ("Выбран частный
// файл ... Обработке не подлежит!"). True when the file may be worked on.
bool AcceptRecordFileName(const char* path);

// The common file of a view or edit run: chosen in the input dialog, opened,
// logged ("Файл:" and the path) and its name accepted. Empty (any file it
// opened closed again) when there is no file to work on.
FileHandle OpenChosenRecordFile(char* path);
