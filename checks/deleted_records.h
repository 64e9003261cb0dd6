#pragma once
// The two passes of "4.Удаленные записи" over a common file: counting the
// records marked deleted, and copying the file without them.

#include <cstdio>

enum class DeletedCount { None, Some, Failure };

// Reads the open file from where it stands, line by line (bound 80). Lines
// that are not Ok end the scan as if the file ended there. Logs each deleted
// record, "Обработанo записей %u" and whether deleted records were found.
// Failure (logged) for a line whose first character is neither '7', '0' nor
// a clear command, for an abort and for 60000 lines.
DeletedCount CountDeletedRecords(std::FILE* file);

enum CopyResult : int {
    Copied = 0,           // every line read and copied, no fault found
    CopyFailed = 1,       // a fault, a line error, an abort or 60000 lines (all logged)
    CopyWriteFailed = 2,  // a write to the output failed (not logged)
};

// Copies the input, from its start, to `output`: clear commands in their
// place, records with status '0' left out, every other line checked with
// CommonRecordCheck and copied whatever the check found. CopyWriteFailed as
// soon as a write to `output` fails (the caller names the file to the user).
CopyResult CopyWithoutDeleted(std::FILE* input, std::FILE* output);
