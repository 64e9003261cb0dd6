#include "convert/split.h"

#include <algorithm>
#include <cstring>

#include "app/operation_log.h"
#include "app/record_loop.h"
#include "checks/record_check.h"
#include "productdb/partial_layout.h"
#include "productdb/record_layout.h"
#include "textio/file_choice.h"
#include "textio/line_io.h"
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

// Closes the five parts; every one is closed even when an earlier one failed.
static bool CloseParts(OutputFile (&parts)[5]) {
    bool closed = true;
    for (OutputFile& part : parts) closed = CloseOutput(part) && closed;
    return closed;
}

// The end of the common file: the five files complete on disk first, then the
// count and the verdict.
static int FinishSplit(OutputFile (&parts)[5], uint32_t records, bool errors) {
    if (!CloseParts(parts)) return 1;
    LogLinef("Обработано записей %u", records);
    if (errors) {
        LogLine("Обнаружены ошибки");
        return 1;
    }
    LogLine("Создание 5 файлов 'TOV' выполнено успешно");
    return 0;
}

int SplitRecordLoop(std::FILE* input, OutputFile (&parts)[5]) {
    RecordLoopSteps loop(LoopVariant::Processing, input);
    char line[RecordReadBound];
    bool errors = false;
    uint32_t record = 1;  // the clear command line takes no number
    for (;;) {
        if (!loop.BeforeLine(record)) return 1;
        const ReadLineResult read = ReadTextLine(input, RecordReadBound, line);
        if (read == EndOfFile) return FinishSplit(parts, record - 1, errors);
        if (read != Ok) {
            LineErrorReport(record, read);
            return 1;
        }
        // The partial files have no clear command: it is left out.
        if (IsClearCommand(line)) continue;
        // Every record is written whatever its check found.
        if (CommonRecordCheck(line, record, RecordCheckVariant::Position)) errors = true;
        if (!WriteRecordParts(line, parts)) return 1;
        ++record;
        if (!loop.AfterLine()) return 1;
    }
}

// Creates the five partial files in `dir`; an existing one is emptied. False
// when one cannot be created (reported); those created before stay, empty.
// A directory too long for the five paths creates none.
static bool CreateParts(const char* dir, OutputFile (&parts)[5]) {
    for (unsigned i = 0; i < PartialCount; ++i) {
        if (JoinPathName(parts[i].path, dir, PartialLayouts[i].fileName)) continue;
        LogLine("Ошибка в имени файла");
        return false;
    }
    for (OutputFile& part : parts) {
        part.file = CreateOutputFile(part.path);
        if (!part.file) return false;
    }
    return true;
}

// The split of the open common file at `path`, from the name checks on. The
// caller closes the input; this closes the five parts.
static int SplitOpenFile(std::FILE* input, const char* path) {
    char dir[PathBufferSize], baseName[100], ext[4];
    std::memcpy(dir, path, PathBufferSize);
    if (SplitFileName(dir, baseName, ext) != NameSplit) {
        LogLine("Ошибка в имени файла");
        return 1;
    }
    if (PartialFileGuard(baseName, "Продолжение невозможно!")) return 1;
    if (tk::AskUser("Все имеющиеся 5 файлов 'TOV' (при их наличии) будут переписаны.\rПродолжить?",
                    "Запрос продолжения выполнения", tk::YesNo) != tk::IdYes) {
        LogLine("Отказ от продолжении выполнения");
        return 1;
    }
    LogLine("Подтверждено продолжение выполнения");

    OutputFile parts[5];
    int result = 1;
    if (CreateParts(dir, parts)) result = SplitRecordLoop(input, parts);
    if (!CloseParts(parts)) result = 1;
    return result;
}

int SplitCommonFile() { return RunOnChosenInput("tov", "", "Преобразование файла:", SplitOpenFile); }
