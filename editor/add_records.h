#pragma once
// Adding records to a common file (new or existing) in the record editor:
// "1.Добавить запись".

#include <cstdio>
#include <string>

#include "textio/op_result.h"

struct ProductTable;

// The whole operation: the file choice, AddRecordLoop, the save on the
// user's Yes. OpSucceeded or OpFailed. Closes the file in every outcome.
OpResult AddRecords();

// What the adding operation does with the table after its loop.
enum class AddOutcome {
    AskThenSave,   // records were added: ask, then save
    DontSave,      // nothing is saved; the operation fails
    NothingAdded,  // nothing was added; the operation fails
};

// Loads the open `file` (null: a new file, read as empty) into `table` and adds new
// records after its last one; the editor's title names `path`.
AddOutcome AddRecordLoop(ProductTable& table, std::FILE* file, const std::string& path);
