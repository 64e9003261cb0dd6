#pragma once
// Editing the records of a common file in the record editor: the Edit
// button's operation.

#include <cstdio>
#include <string>

#include "productdb/record_lookup.h"
#include "textio/op_result.h"

// The whole operation: file choice, EditRecordLoop, the save. OpSucceeded
// or OpFailed. Closes the file in every outcome.
OpResult EditRecords(KeyKind kind, const char* key);

// What the editing operation does with the table after its loop.
enum class EditOutcome {
    SaveNow,      // save at once
    DontSave,     // nothing is saved; the operation fails
    AskThenSave,  // ran past the last record: ask, then save
};

// Loads the open `file` into `table` and edits records from the one `key` names by
// `kind`; the editor's title names `path`.
EditOutcome EditRecordLoop(ProductTable& table, std::FILE* file, KeyKind kind, const char* key,
                           const std::string& path);

// After a Cancel in a run that changed the table: "В БД были внесены
// изменения\rСохранить?"; true on Yes.
bool AgreeToKeepEarlierChanges();
