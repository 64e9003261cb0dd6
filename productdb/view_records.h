#pragma once
// Viewing the records of a common file in the record editor, read-only.
// ViewRecords (app/operations.h) is the View button's operation.

#include <cstdint>

#include "app/operations.h"

// Loads the open CurrentFile, finds the first record by `kind` and shows
// records in the editor until Finish, stepping round with Next and Prev.
// 0 success, 1 failure (logged). Leaves the file open.
int ViewRecordLoop(KeyKind kind);
