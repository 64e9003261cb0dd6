#include "convert/spr_import.h"

#include <cstring>

#include "checks/spr_line_check.h"
#include "operation/log.h"
#include "operation/record_loop.h"
#include "productdb/file_history.h"
#include "productdb/record_file.h"
#include "productdb/record_layout.h"
#include "textio/file_choice.h"
#include "textio/file_lock.h"
#include "textio/line_io.h"
#include "textio/os_files.h"
#include "textio/result_target.h"
#include "toolkit/services.h"

// The end of the catalogue: the summary, then the clear command when asked
// for, and the result complete on disk before the success line.
static OpResult FinishImport(OutputFile& result, uint32_t lines, bool errors, bool clearCommand) {
    LogLinef("В файле проверено записей %u", lines);
    LogLine("Проверка файла завершена:");
    if (errors) {
        LogLine("Обнаружены ошибки");
        return OpFailed;
    }
    if (clearCommand && !WriteOutputLine(result, ClearCommand)) return OpFailed;
    if (!CommitKeepingVersion(result)) return OpFailed;
    LogLine("Преобразование успешно завершено");
    return OpSucceeded;
}

OpResult ConvertSprCatalogue(std::FILE* catalogue, OutputFile& result) {
    RecordLoopSteps loop(LoopVariant::Processing, catalogue);
    TaxSchemeTable schemes{};  // a scheme serves only the products below it
    char line[SprReadBound];
    char record[SlotSize];
    bool errors = false, clearCommand = false;
    for (uint32_t number = 1;; ++number) {
        if (!loop.BeforeLine(number)) return OpFailed;
        const ReadLineResult read = ReadTextLine(catalogue, SprReadBound, line);
        if (read == ReadLineResult::EndOfFile) return FinishImport(result, number - 1, errors, clearCommand);
        if (read == ReadLineResult::LineTooLong) {
            LineErrorReport(number, read);
            return OpFailed;
        }
        if (read != ReadLineResult::Ok) {
            // A clear command is taken also without its line end.
            if (!IsClearCommand(line)) {
                LineErrorReport(number, read);
                return OpFailed;
            }
            LogClearCommandNote();
            clearCommand = true;
        } else {
            switch (ProcessSprLine(line, number, schemes, record, errors)) {
                case SprLineOutcome::ClearCommand: clearCommand = true; break;
                case SprLineOutcome::Record:
                    // Written whatever its check found; a fault fails the run at its end.
                    if (!WriteOutputLine(result, record)) return OpFailed;
                    break;
                case SprLineOutcome::Stop: return OpFailed;
                default: break;
            }
        }
        if (!loop.AfterLine()) return OpFailed;
    }
}

// The conversion of the open catalogue at `path`, from the result path on;
// the caller closes the catalogue.
static OpResult ImportOpenCatalogue(std::FILE* catalogue, const char* path) {
    OutputFile result;
    FileLock lock;
    std::memcpy(result.path, path, PathBufferSize);
    if (ReplaceExtension(result.path, "tov") != ExtensionReplaced) {
        LogLine("Ошибка в имени файла");
        return OpFailed;
    }
    LogLine("в файл:");
    LogLine(result.path);
    // A link, a directory or the catalogue itself under another name is
    // refused before the question.
    if (!AcceptResultTarget(result.path) ||
        !AcceptResultBesideInput(result.path, IdentifyOpenFile(catalogue)) ||
        OfferBackup(result.path) == BackupOffer::Failed)
        return OpFailed;
    // Asked also for a file that exists but cannot be read, so that no file
    // is overwritten unasked.
    if (PathExists(result.path)) {
        if (tk::AskUser("Файл уже существует. Переписать?", result.path, tk::YesNo, tk::AskDefault::No) != tk::IdYes) {
            LogLine("Отказ от переписи существующего файла");
            return OpFailed;
        }
        LogLine("Результирующий файл будет переписан");
    }
    if (!LockExistingResult(lock, result.path) || !BeginOutput(result)) return OpFailed;
    return ConvertSprCatalogue(catalogue, result);
}

OpResult ImportSprFile() {
    return RunOnChosenInput("spr", "", "Преобразование файла:", ImportOpenCatalogue);
}
