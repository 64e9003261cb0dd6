#pragma once
// A record line's fields as the record editor shows them: code, barcode and
// department without leading zeros, the price with a decimal point, the
// taxes as stored. The spreadsheet export writes these, and the import's
// update mode starts from them, so one sheet row means one record both ways.

#include <string>

struct RecordTexts {
    bool deleted = false;     // status '0'
    std::string barcode, code, name, price, dept, taxes;  // Windows-1251
};

// The texts of a 78-character record line. The name loses its trailing
// blanks. A field that does not hold digits is given as stored.
RecordTexts ShownRecordTexts(const char* line);
