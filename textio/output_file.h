#pragma once
// A result file being written by a conversion or the report: its handle and
// its path, so that a failed write or close (a full disk, a file size limit)
// is reported naming the file, once, and the operation can end as failed
// instead of reporting success over a short file.

#include <cstdio>

#include "textio/file_choice.h"

struct OutputFile {
    std::FILE* file = nullptr;
    char path[PathBufferSize] = {};
    bool failed = false;  // the failure has been reported
};

// Writes the text and CR LF. False when this or an earlier write failed; the
// first failure shows and logs "Не могу записать файл \r(" + path + ")",
// the message the purge of deleted records gives too.
bool WriteOutputLine(OutputFile& out, const char* text);

// Closes the file (nothing to do when it is not open). False when the file
// could not be written in full; reported as for a write unless already done.
bool CloseOutput(OutputFile& out);

// `dir` (ending in its separator) + `name` into `out` (PathBufferSize bytes).
// False, with `out` emptied, when the path would not fit: a shortened path
// would name a different file.
bool JoinPathName(char* out, const char* dir, const char* name);
