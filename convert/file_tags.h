#pragma once
// The price tags of a common file from the command line: every record not
// marked deleted, or the records of the codes listed, in the order listed.

#include <string>
#include <vector>

#include "textio/op_result.h"
#include "toolkit/printing.h"

// Loads the common file at `path` into the product table and prints the
// tags to the target. A listed code (digits, as typed: "1004") that no
// record not marked deleted has is named ("Код не найден: 1004") and fails
// the run before anything is printed, as does a file with no record to print
// ("Нет записей для ценников"); a PDF file is refused where a result file
// is (a link, a directory, the input itself). OpSucceeded printed; OpFailed otherwise,
// after the message.
OpResult PrintFileTags(const char* path, const std::vector<std::string>& codes,
                       const tk::PrintTarget& target);
