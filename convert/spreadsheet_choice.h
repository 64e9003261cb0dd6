#pragma once
// Choosing the spreadsheet file of an exchange: the dialogs offer *.csv and
// *.xlsx, and the kind of table follows from the extension.

enum class SheetKind { Csv, Xlsx, Unknown };

// By the extension, without regard to letter case: .csv, .xlsx, else Unknown.
SheetKind SheetKindOf(const char* path);

// The input dialog for a table to import; false (logged) when cancelled or
// not a .csv or .xlsx name.
bool ChooseSpreadsheetInput(char* path);

// The result dialog for an export ("Файл результирующий:" and the path
// logged): a name without extension gets .csv on the user's Yes, another
// extension is refused, an existing file is overwritten only on Yes to
// "Файл уже существует. Переписать?". False when there is no name to write.
bool ChooseSpreadsheetResult(char* path);
