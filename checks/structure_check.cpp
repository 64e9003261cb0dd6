// The structure and data check of one chosen file of any of the seven kinds.
#include "checks/structure_check.h"

#include <cstdio>

#include "checks/file_kind.h"
#include "checks/record_check.h"
#include "checks/spr_line_check.h"
#include "operation/log.h"
#include "operation/record_loop.h"
#include "textio/file_choice.h"
#include "textio/line_io.h"

namespace {

// State of one check run; the 'SPR' members are used by that kind only.
struct CheckRun {
    bool errorMark = false;
    TaxSchemeTable schemes{};
    uint32_t unsupported1 = 0;  // lines that are no record of the database
    uint32_t unsupported2 = 0;  // product lines with a wrong separator count
};

}  // namespace

static uint16_t ReadBound(FileKind kind) {
    if (IsPartialKind(kind)) return PartialLayoutOf(kind).readBound;
    return kind == FileKind::Spr ? SprReadBound : RecordReadBound;
}

// The rules of one Ok line of the kind. False only when the run must stop at
// once (an 'SPR' product line that cannot be converted).
static bool CheckLine(FileKind kind, const char* line, uint32_t lineNumber, CheckRun& run) {
    switch (kind) {
        case FileKind::Num:
            if (line[0] == StatusDeleted) {
                LogDeletedRecordNote(lineNumber);
            } else if (line[0] != StatusValid) {
                LogLinef("Запись %u некорректна", static_cast<unsigned>(lineNumber));
                run.errorMark = true;
            }
            return true;
        case FileKind::Kod:
        case FileKind::Sh:
            if (DigitLineCheck(line, PartialLayoutOf(kind).span.width, lineNumber)) run.errorMark = true;
            return true;
        case FileKind::Name:
            return true;  // any 40 characters
        case FileKind::Opt:
            if (OptLineCheck(line, lineNumber)) run.errorMark = true;
            return true;
        case FileKind::Common:
            if (IsClearCommand(line))
                LogClearCommandNote();
            else if (CommonRecordCheck(line, lineNumber, RecordCheckVariant::Position))
                run.errorMark = true;
            return true;
        case FileKind::Spr: {
            char record[SlotSize];
            switch (ProcessSprLine(line, lineNumber, run.schemes, record, run.errorMark)) {
                case SprLineOutcome::Unsupported1: ++run.unsupported1; return true;
                case SprLineOutcome::Unsupported2: ++run.unsupported2; return true;
                case SprLineOutcome::Stop: return false;
                default: return true;
            }
        }
        case FileKind::Unknown:
            break;
    }
    return true;
}

// The summary at the end of the file; OpSucceeded when no fault was found.
static OpResult WriteSummary(FileKind kind, uint32_t linesRead, const CheckRun& run) {
    LogLinef("В файле проверено записей %u", static_cast<unsigned>(linesRead));
    if (kind == FileKind::Spr) {
        LogLine("Записей, не поддерживаемых в ЮРМ:");
        LogLinef("не являющиеся записью БД (1)          : %u", static_cast<unsigned>(run.unsupported1));
        LogLinef("записей с кол.разд.';' не равным 17(2): %u", static_cast<unsigned>(run.unsupported2));
        // Tax-scheme lines and clear commands count as lines of the database.
        LogLinef("Всего записей БД товаров                  : %u",
                 static_cast<unsigned>(linesRead - run.unsupported1 - run.unsupported2));
    }
    LogLine("Проверка файла завершена:");
    if (!run.errorMark) {
        LogLine("Успешно");
        return OpSucceeded;
    }
    LogLine("Обнаружены ошибки");
    return OpFailed;
}

// The checker loop, the same for every kind: OpSucceeded when the file was
// read to its end without a fault, OpFailed otherwise. A line-structure
// failure, a product line that cannot be converted, an abort and the length
// limit end it without a summary.
static OpResult RunChecker(std::FILE* file, FileKind kind) {
    RecordLoopSteps loop(LoopVariant::Processing, file);
    CheckRun run;
    const uint16_t bound = ReadBound(kind);
    char line[SprReadBound + 1];
    for (uint32_t lineNumber = 1;; ++lineNumber) {
        if (!loop.BeforeLine(lineNumber)) return OpFailed;
        const ReadLineResult result = ReadTextLine(file, bound, line);
        if (result == ReadLineResult::EndOfFile) return WriteSummary(kind, lineNumber - 1, run);
        if (result == ReadLineResult::Ok) {
            if (!CheckLine(kind, line, lineNumber, run)) return OpFailed;
        } else if (kind == FileKind::Spr && (result == ReadLineResult::EndAfterText || result == ReadLineResult::BareLineFeed) &&
                   IsClearCommand(line)) {
            LogClearCommandNote();  // a catalogue may end with a clear command without CR LF
        } else {
            LineErrorReport(lineNumber, result);
            return OpFailed;
        }
        if (!loop.AfterLine()) return OpFailed;
    }
}

OpResult CheckFileStructure() {
    char path[PathBufferSize];
    const FileHandle file(OpenOperationInput("tov", "spr", "Проверка файла:", path));
    if (!file) return OpFailed;

    char baseName[100], ext[4];
    if (!SplitChosenName(path, baseName, ext)) return OpFailed;
    const FileKind kind = DecideFileKind(baseName, ext);
    if (kind == FileKind::Unknown) {
        LogLine("Не определен тип файла");
        return OpFailed;
    }
    if (kind != FileKind::Spr) LogLine("Проверка файла формата 'TOV'");
    LogLine(FileKindHeading(kind));

    return RunChecker(file.get(), kind);
}
