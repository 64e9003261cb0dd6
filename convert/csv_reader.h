#pragma once
// Reading a CSV table row by row, as spreadsheets write them: UTF-8 with or
// without a byte order mark, or Windows-1251 (detected: a file that is
// valid UTF-8 is taken as UTF-8); fields separated by ';', ',' or tab
// (detected from the first row that has any of them: the most frequent
// outside quotes, ';' on a tie); quoted fields may hold separators, doubled
// quotes and line breaks.
// Blanks around fields are kept; a blank line is an empty row, so rows are
// numbered as a spreadsheet shows them. Memory stays bounded by the longest
// row, whatever the length of the file.

#include <cstdio>

#include "convert/sheet_row.h"

// Reads `file` from its start and hands each row to `sink`, the cells as
// Windows-1251 text cells. Failures of the file itself are logged: a UTF-16
// file, a cell longer than MaxCellBytes, a quote not closed at the end
// ("Строка %u. ..." naming the row where the fault stands).
SheetReadResult ReadCsvRows(std::FILE* file, const SheetRowSink& sink);
