#pragma once
// What a record operation and the record editor window hand each other.

#include <string>

#include "records/record_fields.h"

enum class EditorModeValue { Add = 0, Edit = 1, View = 2 };

enum class EditorResultValue {
    Running = 0, Saved = 1, Cancelled = 2, Refused = 3,
    Deleted = 4, NextRecord = 5, PreviousRecord = 6, Finished = 7,
};

// One run of the editor on one record: the operation fills it, the window
// hands it back with the button that ended the run.
struct EditorExchange {
    EditorModeValue mode = EditorModeValue::Add;
    // The record shown in Edit and View (Add shows a new record's defaults);
    // after Save, or Next in Add, the fields as accepted from the entries.
    RecordFieldSet fields{};
    std::string recordNumber{};  // the text of "Номер записи"
    std::string filePath{};      // the file the operation works on, for the title (empty: none)
    // The file's clear command (CheckBox1), as the operation's table holds it;
    // after Save, or Next, as the window's check box left it.
    bool clearCommand = false;
    EditorResultValue result = EditorResultValue::Running;
};

// Runs the editor window on `exchange`, again at once after each refusal;
// hides the main window meanwhile. Returns the exchange with the result and,
// when the fields were accepted, the accepted fields.
EditorExchange RunRecordEditor(EditorExchange exchange);
