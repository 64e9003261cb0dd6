#pragma once
// The operations the main window dispatches to. Each runs to its end and gives
// 0 for success, anything else for failure.

enum class KeyKind { Number, Code, Barcode };

int CheckFileStructure();      // 1.Проверка / 1
int CheckDuplicateCodes();     // 1.Проверка / 2
int CheckDuplicateBarcodes();  // 1.Проверка / 3
int CheckDeletedRecords();     // 1.Проверка / 4
int AddRecords();              // 2 / 1
int WriteTextReport();         // 2 / 5
int SplitCommonFile();         // 3 / 1
int MergePartialFiles();       // 3 / 2
int ImportSprFile();           // 3 / 3
int ViewRecords(KeyKind kind); // View button
int EditRecords(KeyKind kind); // Edit button

#include "convert/compare_files.h"  // CompareCommonFiles: 3 / 6
