#include "convert/split.h"

#include <algorithm>
#include <cstring>

#include "checks/record_check.h"
#include "operation/log.h"
#include "operation/record_loop.h"
#include "productdb/partial_layout.h"
#include "productdb/record_layout.h"
#include "textio/file_choice.h"
#include "textio/file_lock.h"
#include "textio/line_io.h"
#include "textio/result_target.h"
#include "toolkit/services.h"

// Writes the five parts of one record line, one line to each partial file in
// the order num, sh, kod, name, opt. A field that the line's end cuts short is
// written with the characters it has; one wholly beyond the end is an empty
// line. False when a write failed (reported).
static bool WriteRecordParts(const char* line, OutputFile (&parts)[5]) {
    const size_t length = std::strlen(line);
    for (unsigned i = 0; i < PartialCount; ++i) {
        const FieldSpan span = PartialLayouts[i].span;
        char text[RecordLength + 1];
        size_t count = 0;
        if (span.offset < length) count = std::min<size_t>(span.width, length - span.offset);
        std::memcpy(text, line + span.offset, count);
        text[count] = '\0';
        if (!WriteOutputLine(parts[i], text)) return false;
    }
    return true;
}

// Puts the five parts in place, each whole, once all five are complete on
// disk; when one cannot be written, none replaces its old file.
static bool CommitParts(OutputFile (&parts)[5]) {
    for (OutputFile& part : parts)
        if (!FinishOutput(part)) return false;
    bool committed = true;
    for (OutputFile& part : parts) committed = CommitOutput(part) && committed;
    return committed;
}

// The end of the common file: the five files complete on disk first, then the
// count and the verdict.
static OpResult FinishSplit(OutputFile (&parts)[5], uint32_t records, bool errors) {
    if (!CommitParts(parts)) return OpFailed;
    LogLinef("Обработано записей %u", records);
    if (errors) {
        LogLine("Обнаружены ошибки");
        return OpFailed;
    }
    LogLine("Создание 5 файлов 'TOV' выполнено успешно");
    return OpSucceeded;
}

OpResult SplitRecordLoop(std::FILE* input, OutputFile (&parts)[5]) {
    RecordLoopSteps loop(LoopVariant::Processing, input);
    char line[RecordReadBound];
    bool errors = false;
    uint32_t record = 1;  // the clear command line takes no number
    for (;;) {
        if (!loop.BeforeLine(record)) return OpFailed;
        const ReadLineResult read = ReadTextLine(input, RecordReadBound, line);
        if (read == ReadLineResult::EndOfFile) return FinishSplit(parts, record - 1, errors);
        if (read != ReadLineResult::Ok) {
            LineErrorReport(record, read);
            return OpFailed;
        }
        // The partial files have no clear command: it is left out.
        if (IsClearCommand(line)) continue;
        // Every record is written whatever its check found.
        if (CommonRecordCheck(line, record, RecordCheckVariant::Position)) errors = true;
        if (!WriteRecordParts(line, parts)) return OpFailed;
        ++record;
        if (!loop.AfterLine()) return OpFailed;
    }
}

// Starts the five partial files in `dir` (each replaces its old file only
// when the split commits it). False when a name does not fit, names a link,
// a directory or the input itself, or a file cannot be created (all
// reported); no old file is touched then.
static bool CreateParts(const char* dir, const FileIdentity& input, OutputFile (&parts)[5]) {
    for (unsigned i = 0; i < PartialCount; ++i) {
        if (JoinPathName(parts[i].path, dir, PartialLayouts[i].fileName)) continue;
        LogLine("Ошибка в имени файла");
        return false;
    }
    for (OutputFile& part : parts)
        if (!AcceptResultTarget(part.path) || !AcceptResultBesideInput(part.path, input)) return false;
    for (OutputFile& part : parts)
        if (!BeginOutput(part)) return false;
    return true;
}

// The split of the open common file at `path`, from the name checks on. The
// caller closes the input; the five parts are in place only after a success.
// The input is locked for the run, so that no other run changes it meanwhile.
static OpResult SplitOpenFile(std::FILE* input, const char* path) {
    char dir[PathBufferSize], baseName[100], ext[4];
    std::memcpy(dir, path, PathBufferSize);
    if (SplitFileName(dir, baseName, ext) != NameSplit) {
        LogLine("Ошибка в имени файла");
        return OpFailed;
    }
    if (PartialFileGuard(baseName, "Продолжение невозможно!")) return OpFailed;
    FileLock lock;
    if (!LockChosenFile(lock, input, path)) return OpFailed;
    if (tk::AskUser("Все имеющиеся 5 файлов 'TOV' (при их наличии) будут переписаны.\rПродолжить?",
                    "Запрос продолжения выполнения", tk::YesNo, tk::AskDefault::No) != tk::IdYes) {
        LogLine("Отказ от продолжении выполнения");
        return OpFailed;
    }
    LogLine("Подтверждено продолжение выполнения");

    OutputFile parts[5];
    if (!CreateParts(dir, IdentifyOpenFile(input), parts)) return OpFailed;
    return SplitRecordLoop(input, parts);
}

OpResult SplitCommonFile() { return RunOnChosenInput("tov", "", "Преобразование файла:", SplitOpenFile); }
