#pragma once
// The 'SPR' catalogue format: semicolon-separated product lines, tax-scheme
// lines that fill a TaxSchemeTable, and the clear command. How a catalogue
// is read line by line, with its log lines: checks/spr_line_check.h.

#include <cstdint>

#include "productdb/record_layout.h"

inline constexpr uint16_t SprReadBound = 300;  // 298 characters and CR LF

// ---- Tax schemes ------------------------------------------------------------------
inline constexpr unsigned TaxSchemeEntries = 100;

struct TaxSchemeEntry {
    char id[8];       // the scheme identifier as written, 0 to 7 characters
    long idValue;     // its decimal value (leading blanks, sign, digits; none: 0)
    char place;       // '1'..'4': the tax place the entry sets
    char tax;         // '1'..'4': the tax written there
};

// Entries in file order, never removed or merged; one scheme may own several.
struct TaxSchemeTable {
    TaxSchemeEntry entries[TaxSchemeEntries];
    unsigned used = 0;
};

enum class TaxSchemeResult : uint8_t {
    Loaded = 0,          // an entry was added
    StructureError = 1,  // the first ';' not at 1..8, or no second ';' up to position 100
    NoRoom = 2,          // all 100 entries in use
    ValueError = 3,      // place or tax digit not '1'..'4'
};

// A line beginning with '*': "*ID;free text;P?T" (P place digit, any one
// character, T tax digit; anything after T ignored). A refused line leaves
// the table unchanged.
TaxSchemeResult LoadTaxScheme(const char* line, TaxSchemeTable& table);

// ---- Product lines ------------------------------------------------------------------
enum class SprResult : uint8_t {
    Converted = 0,            // `record` holds the 78-character record line
    NotRecord = 1,            // the line does not begin with a digit
    WrongSeparatorCount = 2,  // not 17 ';', nor 16 with a digit after the 16th
    FieldTooLong = 4,         // code > 8, barcode > 13, price > 11 (integer part > 8),
                              // department > 2 or tax scheme > 8 characters
    InvalidValue = 5,         // a non-digit in those fields, or a department above 16
    ClearCommand = 9,         // the line begins with "$$$CLR"
};

// Converts one product line "code;barcode;name;f4;price;f6;f7;f8;dept;f10;
// scheme;..." into the record line status '7', barcode, code, name, price,
// department, taxes (through `schemes`). `record` holds at least
// RecordLength + 1 bytes and is complete (terminated) only on Converted.
SprResult ConvertSprLine(const char* line, const TaxSchemeTable& schemes, char* record);

// ---- Reading a catalogue line by line -----------------------------------------------
enum class SprLineKind { ClearCommand, Product, TaxScheme, Unsupported };

// The kind of a line, tested in this order: "$$$CLR" at its start, a digit
// first, '*' first, anything else (an empty line included).
SprLineKind ClassifySprLine(const char* line);
