#pragma once
// "5.Текстовый отчет": the records of a common file, one, a range or all,
// written as labelled blocks into a text file. The common file is streamed
// line by line; the product table is never used.

#include <cstdint>

#include "textio/op_result.h"

// Record numbers counted from 1 by line of the common file, both included.
struct ReportRange {
    uint32_t first;
    uint32_t last;
};
// Stands for every record of the file, however many lines it has.
inline constexpr ReportRange AllRecordsRange{1, UINT32_MAX};

// The range typed in Edit1, exactly as typed: "N", "N-M" (N at least 1, M at
// least N, each at most six digits), or empty / zeros for all records; a
// range from 1 to at least 59999 (the most records a file holds) is all
// records too. Logs the selection as typed, or "Неверное значение номеров
// записей" and gives false.
bool ParseReportRange(const char* text, ReportRange& range);

// The whole operation: the range typed in `rangeText` (the key field), input
// and result file choice, the report. OpSucceeded or OpFailed. Closes both
// files in every outcome; the report is written whole or not at all.
OpResult WriteTextReport(const char* rangeText);
