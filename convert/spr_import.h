#pragma once
// "3.Файл 'SPR' в общий файл 'TOV'": an 'SPR' catalogue converted into a
// common product file next to it, with the same base name.

#include <cstdio>

#include "textio/op_result.h"
#include "textio/output_file.h"

// The whole operation: catalogue choice, the result path and its overwrite
// question, the conversion. OpSucceeded or OpFailed. Closes both files in every
// outcome; the catalogue is never changed, and the result is written whole
// or not at all.
OpResult ImportSprFile();

// Reads the open catalogue line by line and writes one record line to
// `result` for every product line that converts, then "$$$CLR" when the
// catalogue held a clear command and the run succeeded. OpSucceeded
// or OpFailed. Commits the result (CommitOutput) before its success line.
OpResult ConvertSprCatalogue(std::FILE* catalogue, OutputFile& result);
