#pragma once
// Writing the exported records as an XLSX workbook with libxlsxwriter: one
// sheet "Товары", the header bold and frozen, an autofilter over the rows,
// column widths that fit the fields; barcode, code and taxes as text cells
// (leading zeros stay, a 13-digit barcode is never shown as 4.6E+12), the
// price a number with the format 0.00, record number and department numbers.
// Rows go to the file as they come (libxlsxwriter's constant-memory mode),
// so memory does not grow with the number of records.

#include <cstdint>
#include <string>

#include "records/record_texts.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

class XlsxTableWriter {
public:
    XlsxTableWriter() = default;
    XlsxTableWriter(const XlsxTableWriter&) = delete;
    XlsxTableWriter& operator=(const XlsxTableWriter&) = delete;
    ~XlsxTableWriter();

    // Starts the workbook at the native path (its temporary files in
    // `nativeTempDir`) and writes the header row. False when it cannot start.
    bool Open(const std::string& nativePath, const std::string& nativeTempDir);
    // One record as the row after the last one. False when a write failed.
    bool WriteRecord(uint32_t number, const RecordTexts& record);
    // Puts the autofilter over the rows written and writes the file (the
    // one Open named, given again). False when it could not be written in
    // full.
    bool Close(const std::string& nativePath);

private:
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* bold_ = nullptr;
    lxw_format* price_ = nullptr;
    std::string tempDir_;
    uint32_t row_ = 0;  // the last row written, the header being 0
    bool failed_ = false;
};
