#pragma once
// What a record operation and the record editor window hand each other.

#include "records/record_fields.h"

enum class EditorModeValue { Add = 0, Edit = 1, View = 2 };

enum class EditorResultValue {
    Running = 0, Saved = 1, Cancelled = 2, Refused = 3,
    Deleted = 4, NextRecord = 5, PreviousRecord = 6, Finished = 7,
};

// ---- Shared state ----------------------------------------------------------------
extern EditorModeValue EditorMode;
extern EditorResultValue EditorResult;
extern EditorTextSet EditorTexts;
extern RecordFieldSet RecordFields;
extern char RecordNumberText[16];
// The file the operation works on, for the window's title (empty: none).
extern std::string EditorFilePath;
// ClearOldDbFlag lives with the product table (productdb/product_table.h).

// Runs the editor window in EditorMode (set by the operation that opens the
// editor), again at once after each refusal; hides the main window meanwhile.
void RunRecordEditor();
