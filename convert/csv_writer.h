#pragma once
// Writing a CSV table as a Russian spreadsheet opens it directly:
// Windows-1251, fields separated by ';', lines ended by CR LF, a field quoted
// (its quotes doubled) exactly when it holds ';', '"', CR or LF.

#include <cstdio>
#include <span>
#include <string_view>

inline constexpr char CsvExportSeparator = ';';

// Writes one row of Windows-1251 fields and CR LF. False when a write failed.
bool WriteCsvRow(std::FILE* file, std::span<const std::string_view> fields);
