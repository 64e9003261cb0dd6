#pragma once
// The loops of the editing and adding operations (EditRecords and AddRecords
// of app/operations.h) over the product table.

#include "app/operations.h"

// What the operation does with the table after its loop.
enum EditOutcome {
    SaveNow = 0,       // editing: save now; adding: ask, then save
    DontSave = 1,      // nothing is saved; the operation fails
    AskThenSave = 2,   // editing: ran past the last record, ask, then save;
                       // adding: nothing was added, the operation fails
};

// Loads the open CurrentFile and edits records from the one `kind` names.
EditOutcome EditRecordLoop(KeyKind kind);
// Loads the open CurrentFile and adds new records after its last one.
EditOutcome AddRecordLoop();

// After a Cancel in a run that changed the table: "В БД были внесены
// изменения\rСохранить?"; true on Yes.
bool AgreeToKeepEarlierChanges();
