#pragma once
// Viewing the records of a common file in the record editor, read-only: the
// View button's operation.

#include <cstdint>
#include <cstdio>

#include "productdb/record_lookup.h"

// The whole operation: file choice, then ViewRecordLoop. 0 success, 1
// failure. Closes the file in every outcome.
int ViewRecords(KeyKind kind, const char* key);

// Loads the open `file`, finds the first record `key` names by `kind` and
// shows records in the editor until Finish, stepping round with Next and Prev.
// 0 success, 1 failure (logged). Leaves the file open.
int ViewRecordLoop(std::FILE* file, KeyKind kind, const char* key);
