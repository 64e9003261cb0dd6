#pragma once
// "2.5 файлов 'TOV' в общий файл 'TOV'": the five partial files of BD_TOVAR in
// the work directory joined into one common file the user chooses.

#include <cstdio>

#include "textio/op_result.h"
#include "textio/output_file.h"

// The whole operation: opens the five partial files, lets the user choose
// the result file, runs the loop. OpSucceeded or OpFailed. Closes every file
// it opened; the partial files are never changed, and the result is written
// whole or not at all (a failed merge leaves the chosen file as it was).
OpResult MergePartialFiles();

// Reads one line of each partial file per record (`parts` in the record
// order num, sh, kod, name, opt), checks each by its file's rules and writes
// the joined line to `result`. OpSucceeded or OpFailed. Commits the result
// (CommitOutput: it takes its name, whole) before its success line.
OpResult MergeRecordLoop(FileHandle (&parts)[5], OutputFile& result);
