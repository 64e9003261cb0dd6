#pragma once
// What a record operation and the record editor window hand each other.

#include <string>

enum EditorModeValue { Add = 0, Edit = 1, View = 2 };

enum EditorResultValue {
    Running = 0, Saved = 1, Cancelled = 2, Refused = 3,
    Deleted = 4, NextRecord = 5, PreviousRecord = 6, Finished = 7,
};

struct EditorTextSet {   // exactly as in the entry fields
    std::string name, price, code, barcode, dept, taxes;
};

struct RecordFieldSet {  // unpacked fields of one record, terminated texts
    char status[2];
    char barcode[14];
    char code[9];
    char name[41];
    char price[12];   // a nine-digit price gives eleven characters
    char dept[3];
    char taxes[5];
};

// ---- Shared state ----------------------------------------------------------------
extern int EditorMode;
extern int EditorResult;
extern EditorTextSet EditorTexts;
extern RecordFieldSet RecordFields;
extern char RecordNumberText[16];
// ClearOldDbFlag lives with the product table (productdb/product_table.h).

// Runs the editor window, again at once after each refusal; hides the main
// window meanwhile.
void RunRecordEditor();
