#pragma once
// "1.Общий файл 'TOV' в 5 файлов 'TOV'": a common product file cut into the
// five partial files, written next to it.

#include <cstdio>

#include "textio/op_result.h"
#include "textio/output_file.h"

// The whole operation: file choice, name checks, the overwrite question, the
// five files created in the input's directory. OpSucceeded or OpFailed. Closes
// every file it opened; the input file is never changed, and a failed split
// leaves the five files as they were.
OpResult SplitCommonFile();

// Reads the open common file line by line, checks each record line and
// writes its five parts to `parts` (in the order num, sh, kod, name, opt).
// OpSucceeded or OpFailed. Commits the five parts (each takes its name, whole)
// once every record is written and before the last verdict line, so that
// success is never reported over a file that could not be written.
OpResult SplitRecordLoop(std::FILE* input, OutputFile (&parts)[5]);
