#include "editor/text_report.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "operation/log.h"
#include "operation/record_loop.h"
#include "productdb/field_values.h"
#include "productdb/record_file.h"
#include "productdb/record_layout.h"
#include "productdb/result_file.h"
#include "textio/digits.h"
#include "textio/field_text.h"
#include "textio/file_choice.h"
#include "textio/line_io.h"
#include "textio/output_file.h"
#include "textio/result_target.h"
#include "textio/today.h"

// ---- The range -------------------------------------------------------------------------
// At most seven characters are looked at for each number, so a number has at
// most six digits and the value always fits.
static constexpr unsigned RangeWindow = 7;

static bool RefuseRange() {
    LogLine("Неверное значение номеров записей");
    return false;
}

// The second number, from `text` on: digits up to the end of the text, which
// must come within the window; at least one digit, a value of at least `first`.
static bool ParseRangeEnd(const char* text, uint32_t first, ReportRange& range) {
    uint32_t last = 0;
    for (unsigned i = 0; i < RangeWindow; ++i) {
        if (text[i] == '\0') {
            if (i == 0 || last < first) return RefuseRange();
            range = first == 1 && last >= MaxRecords ? AllRecordsRange : ReportRange{first, last};
            LogLinef("Отчет по записям: %u-%u", first, last);
            return true;
        }
        if (!IsDigit(text[i])) return RefuseRange();
        last = last * 10 + (text[i] - '0');
    }
    return RefuseRange();
}

bool ParseReportRange(const char* text, ReportRange& range) {
    uint32_t first = 0;
    for (unsigned i = 0; i < RangeWindow; ++i) {
        if (text[i] == '-') {
            if (first == 0) return RefuseRange();
            return ParseRangeEnd(text + i + 1, first, range);
        }
        if (text[i] == '\0') {
            if (first == 0) {
                range = AllRecordsRange;
                LogLine("Отчет по всем записям");
            } else {
                range = {first, first};
                LogLinef("Отчет по записи: %u", first);
            }
            return true;
        }
        if (!IsDigit(text[i])) return RefuseRange();
        first = first * 10 + (text[i] - '0');
    }
    return RefuseRange();
}

// ---- The report file -------------------------------------------------------------------
static const char Separator[] = "-----------------------------------------------------";
static_assert(sizeof Separator - 1 == 53);

static bool WriteLinef(OutputFile& report, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
static bool WriteLinef(OutputFile& report, const char* format, ...) {
    char line[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    return WriteOutputLine(report, line);
}

static bool WriteHeader(OutputFile& report, const char* inputPath, ReportRange range) {
    if (!WriteOutputLine(report, "БД товаров по файлу:") || !WriteOutputLine(report, inputPath) ||
        !WriteOutputLine(report, Separator))
        return false;
    bool written;
    if (range.first == range.last)
        written = WriteLinef(report, "По номеру записи %u", range.first);
    else if (range.first == AllRecordsRange.first && range.last == AllRecordsRange.last)
        written = WriteOutputLine(report, "По всем записям");
    else
        written = WriteLinef(report, "По номерам записей %u - %u", range.first, range.last);
    return written && WriteOutputLine(report, Separator);
}

// The field at `span` of a line of `length` characters into `out` (width + 1
// bytes): the characters the line has there, none beyond its end.
static void TakeField(const char* line, size_t length, FieldSpan span, char* out) {
    const std::string_view text = FieldWithin(line, length, span);
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
}

// The labelled block of the record line `line`, line number `number`.
static bool WriteRecordBlock(OutputFile& report, const char* line, uint32_t number) {
    const size_t length = std::strlen(line);
    char name[NameField.width + 1], code[CodeField.width + 1], barcode[BarcodeField.width + 1];
    char price[PriceField.width + 1], dept[DeptField.width + 1], taxes[TaxesField.width + 1];
    TakeField(line, length, NameField, name);
    TakeField(line, length, CodeField, code);
    TakeField(line, length, BarcodeField, barcode);
    TakeField(line, length, PriceField, price);
    TakeField(line, length, DeptField, dept);
    TakeField(line, length, TaxesField, taxes);
    StripLeadingZeros(code, '0');
    StripLeadingZeros(dept, '0');
    char shownPrice[23];
    if (FormatPriceText(price, shownPrice) != TextConverted) std::strcpy(shownPrice, "0.00");

    bool written = WriteLinef(report, "Наименование: %s", name) &&
                   WriteLinef(report, "Код         : %s", code) &&
                   WriteLinef(report, "Штрих-код   : %s", barcode) &&
                   WriteLinef(report, "Цена        : %s", shownPrice);
    // A department of zero, or none, means the record belongs to no department.
    if (written && dept[0] == '0')
        written = WriteOutputLine(report, "Отдел       : Без отделов");
    else if (written)
        written = WriteLinef(report, "Отдел       : %s", dept);
    written = written && WriteLinef(report, "Налоги      : %s", taxes) &&
              WriteLinef(report, "Номер записи: %u", number);
    if (written && line[0] != StatusValid)
        written = WriteOutputLine(report, "Запись помечена как удаленная!  *********************");
    return written && WriteOutputLine(report, Separator);
}

// ---- The loop --------------------------------------------------------------------------
// The read that gave no line ends the report: the "none found" line when no
// record was selected, the line with the number of records written and the
// date, the report complete on disk, then the end line.
static OpResult FinishReport(OutputFile& report, ReadLineResult read, uint32_t number, uint32_t written) {
    if (written == 0) {
        LogLine("Записей в указанном диапазоне не найдено");
        if (!WriteOutputLine(report, "Записей в указанном диапазоне не найдено")) return OpFailed;
    }
    const CalendarDate today = Today();
    if (!WriteLinef(report, "Записей в отчете: %u. Дата: %02u.%02u.%04u", written, today.day % 100u,
                    today.month % 100u, today.year % 10000u))
        return OpFailed;
    if (!CommitOutput(report)) return OpFailed;
    if (read != ReadLineResult::EndOfFile) {
        LineErrorReport(number, read);
        return OpFailed;
    }
    LogLinef("Из файла считано %u зап.", number - 1);
    return OpSucceeded;
}

// Streams the open common file into the open report, one block per line of
// the range. The clear command line is not reported but counts as a line.
static OpResult ReportRecordLoop(std::FILE* input, OutputFile& report, ReportRange range) {
    RecordLoopSteps loop(LoopVariant::Loading, input);
    char line[SlotSize];
    uint32_t written = 0;
    for (uint32_t number = 1;; ++number) {
        if (!loop.BeforeLine(number)) return OpFailed;
        // Cleared before every read, so that fields beyond a short line's
        // end are empty.
        std::memset(line, 0, sizeof line);
        const ReadLineResult read = ReadTextLine(input, RecordReadBound, line);
        if (read != ReadLineResult::Ok) return FinishReport(report, read, number, written);
        if (!IsClearCommand(line) && number >= range.first && number <= range.last) {
            if (!WriteRecordBlock(report, line, number)) return OpFailed;
            ++written;
        }
        if (!loop.AfterLine()) return OpFailed;
    }
}

// The report of the open common file at `path`, from the name checks on;
// the caller closes the input.
static OpResult ReportOpenFile(std::FILE* input, const char* path, ReportRange range) {
    if (!AcceptRecordFileName(path)) return OpFailed;
    OutputFile report;
    if (!ChooseResultFile("txt", report.path, "Сохранить отчет")) {
        LogLine("Отказ от создания файла");
        return OpFailed;
    }
    if (!AcceptResultBesideInput(report.path, IdentifyOpenFile(input)) || !BeginOutput(report))
        return OpFailed;
    if (!WriteHeader(report, path, range)) return OpFailed;
    return ReportRecordLoop(input, report, range);
}

OpResult WriteTextReport(const char* rangeText) {
    ReportRange range;
    if (!ParseReportRange(rangeText, range)) return OpFailed;
    return RunOnChosenInput("tov", "", "Файл:", [range](std::FILE* input, const char* path) {
        return ReportOpenFile(input, path, range);
    });
}
