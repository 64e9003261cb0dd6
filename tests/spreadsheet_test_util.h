#pragma once
// Helpers of the spreadsheet exchange tests: the command-line runs, the
// output after their opening lines, and workbooks made or read by the
// independent openpyxl side (tests/data/spreadsheet_books.py).

#include <string>
#include <vector>

#include "tests/scenario_harness.h"

// The output of a `bdtovar-run export|import` run after its four opening
// lines (the two paths with their headings).
std::vector<std::string> AfterOpening(const ScenarioResult& r);

// The bytes of the workbook CASE of spreadsheet_books.py (made once per case).
std::string Book(const std::string& kase);

// What openpyxl reads in the XLSX file `path` (a line a sheet property, then
// one line per row of the first four).
std::vector<std::string> ReadBook(const std::string& path);

// The bytes of a fixture file kept under tests/data.
std::string DataFile(const std::string& name);

// The header line the export writes (Windows-1251) with CR LF.
std::string CsvHeader();
