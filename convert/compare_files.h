#pragma once
// "6.Сравнение двух общих файлов 'TOV'": what changed from an earlier common
// file to a later one, as a text result file, and on request the repricing
// act and the price tags as a PDF file.

#include "convert/file_comparison.h"
#include "textio/op_result.h"

// The menu operation: the earlier file, the later one (both chosen and
// loaded as the record operations do), the result text file, the comparison,
// then the question about the act and the tags. OpSucceeded or OpFailed.
OpResult CompareCommonFiles();

// The command line's comparison of two paths: the change lines go to `sink`,
// the messages to the log; with `pdfPath` (else nullptr) the act and the tags
// are written there. 0 no change, 1 changes, 2 failed.
int CompareFilesCommand(const char* earlierPath, const char* laterPath, const char* pdfPath,
                        ChangeSink& sink);
