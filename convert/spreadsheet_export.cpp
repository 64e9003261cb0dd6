#include "convert/spreadsheet_export.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "checks/record_check.h"
#include "convert/csv_writer.h"
#include "convert/formula_guard.h"
#include "convert/header_mapping.h"
#include "convert/spreadsheet_choice.h"
#include "convert/xlsx_writer.h"
#include "operation/log.h"
#include "operation/record_loop.h"
#include "productdb/record_file.h"
#include "productdb/record_layout.h"
#include "records/record_texts.h"
#include "textio/file_choice.h"
#include "textio/line_io.h"
#include "textio/output_file.h"
#include "textio/result_target.h"
#include "textio/safe_write.h"

namespace {

// One writer for either kind of table, into a result written whole or not
// at all.
struct TableOut {
    SheetKind kind;
    OutputFile file;
    XlsxTableWriter xlsx;

    bool Open(const char* path) {
        std::snprintf(file.path, sizeof file.path, "%s", path);
        if (!BeginOutput(file)) return false;
        const std::string& temporary = file.atomic.TemporaryPath();
        if (kind == SheetKind::Xlsx) return xlsx.Open(temporary, DirectoryOf(temporary)) || Failed();
        std::string_view header[ExportHeader.size()];
        std::copy(ExportHeader.begin(), ExportHeader.end(), header);
        return WriteCsvRow(file.atomic.Stream(), header) || Failed();
    }
    bool Write(uint32_t number, const RecordTexts& r) {
        if (kind == SheetKind::Xlsx) return xlsx.WriteRecord(number, r) || Failed();
        std::string price = r.price;
        for (char& c : price)
            if (c == '.') c = ',';
        const std::string numberText = std::to_string(number), name = GuardedName(r.name);
        const std::string_view row[] = {numberText, r.deleted ? "да" : "", r.barcode, r.code,
                                        name,       price,                 r.dept,    r.taxes};
        return WriteCsvRow(file.atomic.Stream(), row) || Failed();
    }
    // The table complete under its name; false after the write failure's message.
    bool Finish() {
        if (kind == SheetKind::Xlsx && !xlsx.Close(file.atomic.TemporaryPath())) return Failed();
        return CommitOutput(file);
    }
    // A write failed: said once, naming the chosen file; the chosen name keeps
    // what it held.
    bool Failed() {
        if (!file.failed) NotifyUser((std::string("Не могу записать файл \r(") + file.path + ")").c_str());
        file.failed = true;
        return false;
    }
};

// The structure rules of a record line; a deleted record is checked like a
// valid one, without the note that it is deleted (the table shows it).
bool RecordRefused(const char* line, uint32_t number) {
    char copy[SlotSize];
    const size_t length = strnlen(line, sizeof copy - 1);
    std::memcpy(copy, line, length);
    copy[length] = '\0';
    if (copy[0] == StatusDeleted) copy[0] = StatusValid;
    return CommonRecordCheck(copy, number, RecordCheckVariant::Position);
}

}  // namespace

ExchangeResult ExportCommonFile(std::FILE* input, const char* resultPath) {
    TableOut out{SheetKindOf(resultPath), {}, {}};
    if (out.kind == SheetKind::Unknown) {
        LogLine("Недопустимое расширение имени файла");
        return ExchangeResult::Failed;
    }
    // Never through a link, over a directory, or over the input itself; an
    // existing result stays locked for the run.
    FileLock lock;
    if (!AcceptResultTarget(resultPath) || !AcceptResultBesideInput(resultPath, IdentifyOpenFile(input)) ||
        !LockExistingResult(lock, resultPath) || !out.Open(resultPath))
        return ExchangeResult::Failed;
    RecordLoopSteps loop(LoopVariant::Processing, input);
    char line[RecordReadBound];
    bool errors = false;
    uint32_t record = 1;  // the clear command line takes no number
    for (;;) {
        if (!loop.BeforeLine(record)) return ExchangeResult::Failed;
        const ReadLineResult read = ReadTextLine(input, RecordReadBound, line);
        if (read == ReadLineResult::EndOfFile) break;
        if (read != ReadLineResult::Ok) {
            LineErrorReport(record, read);
            return ExchangeResult::Failed;
        }
        if (IsClearCommand(line)) continue;
        if (RecordRefused(line, record)) errors = true;
        else if (!errors && !out.Write(record, ShownRecordTexts(line))) return ExchangeResult::Failed;
        ++record;
        if (!loop.AfterLine()) return ExchangeResult::Failed;
    }
    if (errors) {
        LogLine("Обнаружены ошибки");
        return ExchangeResult::Failed;
    }
    if (!out.Finish()) return ExchangeResult::Failed;
    LogLinef("Выгружено записей: %u", record - 1);
    LogLine("Преобразование успешно завершено");
    return ExchangeResult::Done;
}

OpResult ExportToSpreadsheet() {
    return RunOnChosenInput("tov", "", "Преобразование файла:", [](std::FILE* input, const char* path) {
        char resultPath[PathBufferSize];
        if (!AcceptRecordFileName(path) || !ChooseSpreadsheetResult(resultPath)) return OpFailed;
        return ExportCommonFile(input, resultPath) == ExchangeResult::Failed ? OpFailed : OpSucceeded;
    });
}
