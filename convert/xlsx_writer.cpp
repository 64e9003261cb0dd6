#include "convert/xlsx_writer.h"

#include <expat.h>
#include <xlsxwriter.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "convert/header_mapping.h"
#include "convert/xlsx_package.h"
#include "textio/cp1251.h"

// Column widths in characters: each field's widest text (name 40, barcode
// 13, ...) or its header, whichever is longer, and a little room for the
// autofilter's button.
static constexpr double ColumnWidths[SheetFieldCount] = {8, 10, 16, 11, 42, 13, 8, 9};

// The value of a shown number ("123.45", "16"), read the same under every
// locale (the program's locale may use a decimal comma).
static double ShownValue(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The <row> elements of the written sheet, or -1 when its XML is not whole.
static long SheetRowCount(XlsxPackage& package) {
    long rows = 0;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &rows);
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char**) {
        if (std::strcmp(name, "row") == 0) ++*static_cast<long*>(data);
    });
    bool whole = true;
    const EntryRead read = package.Stream("xl/worksheets/sheet1.xml", UINT64_MAX, [&](const char* bytes, size_t n) {
        return whole = XML_Parse(parser, bytes, static_cast<int>(n), XML_FALSE) == XML_STATUS_OK;
    });
    whole = whole && read == EntryRead::Done && XML_Parse(parser, "", 0, XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return whole ? rows : -1;
}

XlsxTableWriter::~XlsxTableWriter() {
    // A workbook never closed is closed now so that libxlsxwriter frees it;
    // the caller has already given up the file.
    if (workbook_) workbook_close(workbook_);
}

bool XlsxTableWriter::Open(const std::string& nativePath, const std::string& nativeTempDir) {
    tempDir_ = nativeTempDir;
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tempDir_.data();
    workbook_ = workbook_new_opt(nativePath.c_str(), &options);
    if (!workbook_) return false;
    sheet_ = workbook_add_worksheet(workbook_, Cp1251ToUtf8("Товары").c_str());
    bold_ = workbook_add_format(workbook_);
    format_set_bold(bold_);
    price_ = workbook_add_format(workbook_);
    format_set_num_format(price_, "0.00");
    if (!sheet_) return false;
    for (lxw_col_t c = 0; c < SheetFieldCount; ++c)
        worksheet_set_column(sheet_, c, c, ColumnWidths[c], nullptr);
    worksheet_freeze_panes(sheet_, 1, 0);
    for (lxw_col_t c = 0; c < SheetFieldCount; ++c)
        if (worksheet_write_string(sheet_, 0, c, Cp1251ToUtf8(ExportHeader[c]).c_str(), bold_) != LXW_NO_ERROR)
            return false;
    return true;
}

bool XlsxTableWriter::WriteRecord(uint32_t number, const RecordTexts& r) {
    const lxw_row_t row = ++row_;
    auto text = [&](SheetField f, const std::string& value) {
        // An empty string would still make a cell; an empty field is no cell.
        if (value.empty()) return true;
        return worksheet_write_string(sheet_, row, lxw_col_t(f), Cp1251ToUtf8(value).c_str(),
                                      nullptr) == LXW_NO_ERROR;
    };
    auto numberCell = [&](SheetField f, double value, lxw_format* format) {
        return worksheet_write_number(sheet_, row, lxw_col_t(f), value, format) == LXW_NO_ERROR;
    };
    const bool written =
        numberCell(SheetField::Number, number, nullptr) &&
        text(SheetField::Deleted, r.deleted ? "да" : "") && text(SheetField::Barcode, r.barcode) &&
        text(SheetField::Code, r.code) && text(SheetField::Name, r.name) &&
        numberCell(SheetField::Price, ShownValue(r.price), price_) &&
        numberCell(SheetField::Dept, ShownValue(r.dept), nullptr) &&
        text(SheetField::Taxes, r.taxes);
    if (!written) failed_ = true;
    return written;
}

bool XlsxTableWriter::Close(const std::string& nativePath) {
    worksheet_autofilter(sheet_, 0, 0, row_, SheetFieldCount - 1);
    // In constant-memory mode the rows wait in a temporary file whose writes
    // libxlsxwriter does not check: a full disk or a file-size limit would
    // silently cut the sheet short. Its error flag tells.
    FILE* rows = sheet_->optimize_tmpfile;
    if (rows && (std::fflush(rows) != 0 || std::ferror(rows))) failed_ = true;
    const lxw_error error = workbook_close(workbook_);
    workbook_ = nullptr;
    if (failed_ || error != LXW_NO_ERROR) return false;
    // libxlsxwriter checks none of the writes that copy the rows into the
    // sheet and the sheet into the package: a full disk cuts rows out of the
    // middle of a sheet that still ends well. So the package is read back
    // whole: its directory, every entry against its CRC and size, and the
    // sheet's rows counted.
    XlsxPackage written;
    return written.Open(nativePath) && written.EveryEntryReadsBack() && SheetRowCount(written) == row_ + 1;
}
