#pragma once
// A result file being written by a conversion or the report, whole or not at
// all (textio/safe_write.h): the lines go to a temporary file beside the
// chosen one, which takes the chosen name only when the operation commits it
// complete. A failed write or sync (a full disk, a file size limit) is
// reported naming the chosen file, once, and the operation can end as failed
// with the old file, if any, untouched.
//
//   OutputFile out;                           // out.path: the chosen name
//   if (!BeginOutput(out)) return OpFailed;   // "Не могу создать файл" shown
//   WriteOutputLine(out, ...);                // false after a failure (shown)
//   if (!CommitOutput(out)) return OpFailed;  // before the success line
//   // leaving scope without CommitOutput: the chosen name stays as it was

#include <cstdio>

#include "textio/file_choice.h"
#include "textio/safe_write.h"

struct OutputFile {
    AtomicFile atomic;
    char path[PathBufferSize] = {};
    bool failed = false;     // the failure has been reported
    bool committed = false;  // the file is in place under its chosen name
};

// Starts the new file for `out.path`. False after "Не могу создать файл
// \r(path)".
bool BeginOutput(OutputFile& out);

// Writes the text and CR LF. False when this or an earlier write failed; the
// first failure shows and logs "Не могу записать файл \r(" + path + ")",
// the message the purge of deleted records gives too.
bool WriteOutputLine(OutputFile& out, const char* text);

// Writes out everything and syncs it; false (reported as for a write) when
// the file could not be written in full. A second call changes nothing.
bool FinishOutput(OutputFile& out);
// FinishOutput, then puts the file under its chosen name. False (reported)
// when either fails; the chosen name then holds what it held before. A
// second call changes nothing.
bool CommitOutput(OutputFile& out);

// `dir` (ending in its separator) + `name` into `out` (PathBufferSize bytes).
// False, with `out` emptied, when the path would not fit: a shortened path
// would name a different file.
bool JoinPathName(char* out, const char* dir, const char* name);
