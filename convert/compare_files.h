#pragma once
// "6.Сравнение двух общих файлов 'TOV'": what changed from an earlier common
// file to a later one, as a text result file, and on request the repricing
// act and the price tags as a PDF file.

#include <string>

#include "convert/file_comparison.h"
#include "textio/op_result.h"
#include "toolkit/printing.h"

// The menu operation: the earlier file, the later one (both chosen and
// loaded as the record operations do), the result text file, the comparison,
// then the question about the act and the tags. OpSucceeded or OpFailed.
OpResult CompareCommonFiles();
// The same with the option "С последней проверенной версией": the later
// file chosen, the earlier one the newest version of its history marked
// ready for loading (refused with a message when it has none).
OpResult CompareWithLastCheckedVersion();
// The same for the history dialog: the version `id` of the common file
// `path` as the earlier file, the file as it is now as the later one.
OpResult CompareVersionWithPresent(const char* path, const std::string& id);

// How the command line's comparison ended; the values are its exit status.
enum ComparisonStatus : int {
    FilesAlike = 0,        // no change
    FilesDiffer = 1,       // changes were found (and written)
    ComparisonFailed = 2,  // a file not loaded or compared, or the PDF not written
};

// The command line's comparison of two paths: the change lines go to `sink`,
// the messages to the log; with `print` (else nullptr) the act and the tags
// go to its PDF file or printer.
ComparisonStatus CompareFilesCommand(const char* earlierPath, const char* laterPath,
                                     const tk::PrintTarget* print, ChangeSink& sink);
