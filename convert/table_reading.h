#pragma once
// Reading the rows of a spreadsheet file of either kind: a ZIP package or a
// name ending in .xlsx is an XLSX book (read sheet by sheet), anything else
// a CSV table (one sheet with no name).

#include "convert/sheet_row.h"
#include "convert/xlsx_reader.h"

// Reads the table at the path (Windows-1251) row by row into `sink`;
// `sheetStarts` is called before each sheet of a book, never for a CSV
// table. Failed when the file cannot be opened or read (logged).
SheetReadResult ReadTableRows(const char* path, const SheetStartSink& sheetStarts, const SheetRowSink& sink);
