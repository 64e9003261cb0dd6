#pragma once
// The name checks every record operation applies to its chosen common file.

// Refuses a name that cannot be split
// ("Ошибка в имени файла") and the five partial file names ("Выбран частный
// файл ... Обработке не подлежит!"). True when the file may be worked on.
bool AcceptRecordFileName(const char* path);
