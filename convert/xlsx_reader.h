#pragma once
// Reading the sheets of an XLSX workbook row by row, in the book's order: shared strings,
// inline strings, numbers, booleans, dates (numbers with a date format) and
// the cached values of formulas. The sheet is parsed as it is inflated, so
// memory holds one row and the shared strings, never the sheet. Every part
// of the package is read through a bound (xlsx_package.h); XML with a
// document type declaration is refused.

#include <string>

#include "convert/sheet_row.h"

// Called before each sheet with its name (Windows-1251, "?" when it cannot
// be one); false ends the reading there.
using SheetStartSink = std::function<bool(const std::string& name)>;

// Reads the workbook at the native path and hands each row of each sheet to
// `sink`, the texts in Windows-1251. Failures of the file are logged: no ZIP
// archive or a broken one, no sheet, a part past its bound, broken XML, a
// cell longer than MaxCellBytes.
SheetReadResult ReadXlsxRows(const std::string& nativePath, const SheetStartSink& sheetStarts,
                             const SheetRowSink& sink);
