#pragma once
// Viewing the records of a common file in the record editor, read-only: the
// View button's operation.

#include <cstdint>
#include <cstdio>
#include <string>

#include "productdb/record_lookup.h"
#include "textio/op_result.h"

// The whole operation: file choice, then ViewRecordLoop. OpSucceeded
// or OpFailed. Closes the file in every outcome.
OpResult ViewRecords(KeyKind kind, const char* key);

// Loads the open `file` into `table`, finds the first record `key` names by `kind` and
// shows records in the editor until Finish, stepping round with Next and Prev.
// OpSucceeded, or OpFailed (logged). Leaves the file open. The editor's
// title names `path`.
OpResult ViewRecordLoop(ProductTable& table, std::FILE* file, KeyKind kind, const char* key,
                        const std::string& path);
