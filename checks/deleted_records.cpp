/*
 * Finds the records marked deleted in a common file and, in a second pass, copies the file without
 * them. Both passes read line by line between the same loop steps, either of which can end the
 * pass. The count tolerates a line it cannot read, while the copy fails on it, so a count that
 * succeeded does not promise a complete copy.
 */
#include "checks/deleted_records.h"

#include "checks/record_check.h"
#include "operation/log.h"
#include "operation/record_loop.h"
#include "productdb/record_layout.h"
#include "textio/line_io.h"

DeletedCount CountDeletedRecords(std::FILE* file) {
    RecordLoopSteps loop(LoopVariant::Processing, file);
    char line[RecordReadBound + 1];
    bool found = false;
    uint32_t lineNumber = 1;
    for (;; ++lineNumber) {
        if (!loop.BeforeLine(lineNumber)) return DeletedCount::Failure;
        // A damaged line ends the count just like the end of the file, so deleted records after it
        // are not seen.
        if (ReadTextLine(file, RecordReadBound, line) != ReadLineResult::Ok) break;
        if (line[0] == StatusDeleted) {
            LogDeletedRecordNote(lineNumber);
            found = true;
        } else if (line[0] != StatusValid && !IsClearCommand(line)) {
            // An unknown status fails the count even when deleted records were already found.
            LogLinef("Запись %u. Недопустимая запись", static_cast<unsigned>(lineNumber));
            return DeletedCount::Failure;
        }
        if (!loop.AfterLine()) return DeletedCount::Failure;
    }
    // The loop stops on the number of the line it could not read: after three good lines that is
    // 4, and 3 is logged.
    LogLinef("Обработанo записей %u", static_cast<unsigned>(lineNumber - 1));
    if (found) {
        LogLine("Записи, помеченные как удаленные, в файле есть");
        return DeletedCount::Some;
    }
    LogLine("Записей, помеченных как удаленные, в файле нет");
    return DeletedCount::None;
}

CopyResult CopyWithoutDeleted(std::FILE* input, std::FILE* output) {
    std::rewind(input);  // the count pass has read it to its end
    RecordLoopSteps loop(LoopVariant::Processing, input);
    char line[RecordReadBound + 1];
    // A failed record check is only remembered, so one run logs the faults of all records; the
    // result turns into CopyFailed at the end of the file.
    bool errorMark = false;
    uint32_t written = 0;
    for (uint32_t lineNumber = 1;; ++lineNumber) {
        if (!loop.BeforeLine(lineNumber)) return CopyFailed;
        const ReadLineResult result = ReadTextLine(input, RecordReadBound, line);
        if (result == ReadLineResult::EndOfFile) {
            LogLinef("Прочитано строк %u", static_cast<unsigned>(lineNumber - 1));
            // Ten lines with two deleted records give 10 read and 8 written.
            LogLinef("Записано строк %u", static_cast<unsigned>(written));
            if (!errorMark) return Copied;
            LogLine("Обнаружены ошибки");
            return CopyFailed;
        }
        if (result != ReadLineResult::Ok) {
            LineErrorReport(lineNumber, result);  // an unterminated clear command too
            return CopyFailed;
        }
        if (IsClearCommand(line)) {
            if (!WriteTextLine(output, line)) return CopyWriteFailed;
            ++written;
            LogClearCommandNote();
        } else if (line[0] == StatusDeleted) {
            LogDeletedRecordNote(lineNumber);
        } else {
            if (CommonRecordCheck(line, lineNumber, RecordCheckVariant::Position)) errorMark = true;
            if (!WriteTextLine(output, line)) return CopyWriteFailed;
            ++written;
        }
        if (!loop.AfterLine()) return CopyFailed;
    }
}
