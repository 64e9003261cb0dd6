#pragma once
// The fields of one record unpacked from its table slot: what the record
// editor shows and what is packed back into the slot after an edit; and the
// same fields as typed. Each user of the rules owns the set it works on.

#include <string>

struct RecordFieldSet {  // unpacked fields of one record, terminated texts
    char status[2];
    char barcode[14];
    char code[9];
    char name[41];
    char price[12];   // a nine-digit price gives eleven characters
    char dept[3];
    char taxes[5];
};

// The six typed fields of one record, exactly as in the entry fields.
struct EditorTextSet {
    std::string name, price, code, barcode, dept, taxes;
};

