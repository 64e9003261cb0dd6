#pragma once
// The name checks every record operation applies to its chosen common file.

// Refuses a name that cannot be split
// ("Ошибка в имени файла") and the five partial file names ("Выбран частный
// файл ... Обработке не подлежит!"). True when the file may be worked on.
bool AcceptRecordFileName(const char* path);

// The common file of a view or edit run: chosen in the input dialog, opened
// into CurrentFile, logged ("Файл:" and the path) and its name accepted.
// False, with CurrentFile closed, when there is no file to work on.
bool OpenChosenRecordFile(char* path);
