#pragma once
// Reading the first sheet of an XLSX workbook row by row: shared strings,
// inline strings, numbers, booleans, dates (numbers with a date format) and
// the cached values of formulas. The sheet is parsed as it is inflated, so
// memory holds one row and the shared strings, never the sheet. Every part
// of the package is read through a bound (xlsx_package.h); XML with a
// document type declaration is refused.

#include <string>

#include "convert/sheet_row.h"

// Reads the workbook at the native path and hands each row to `sink`, the
// texts in Windows-1251. Failures of the file are logged: no ZIP archive or
// a broken one, no sheet, a part past its bound, broken XML, a cell longer
// than MaxCellBytes.
SheetReadResult ReadXlsxRows(const std::string& nativePath, const SheetRowSink& sink);
