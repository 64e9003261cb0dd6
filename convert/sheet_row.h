#pragma once
// One row of a spreadsheet as the CSV and XLSX readers hand it on, and the
// row-by-row protocol between a reader and the import.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SheetCell {
    enum class Kind { Empty, Text, Number, Boolean, Date };
    Kind kind = Kind::Empty;
    // Windows-1251: the text of a text cell, the shown form of a boolean
    // ("ИСТИНА", "ЛОЖЬ") or a date ("ДД.ММ.ГГГГ"), the digits of a number as stored.
    std::string text;
    double number = 0;  // the value of a number cell
    // A text cell holding a character Windows-1251 lacks: its UTF-8 text as
    // the file has it (`text` then empty). The import refuses the row when it
    // reads such a cell, unless a price in it reads as one (a rouble sign).
    std::string utf8;
};

struct SheetRow {
    uint32_t number = 0;            // the row's number in the sheet, the first row 1
    std::vector<SheetCell> cells;   // from the first column; missing cells are Empty
    // A fault that makes the whole row unusable (a NUL character, a broken
    // reference), or nullptr.
    const char* fault = nullptr;
};

// What the sink of the rows wants next: the next row, the next sheet of a
// book (the rest of this sheet is passed over; the end of a CSV table), or
// no more (the sink has said why).
enum class RowAnswer { Next, NextSheet, Stop };

// Called for each row in sheet order.
using SheetRowSink = std::function<RowAnswer(SheetRow& row)>;

// What a reader gives: every row handed on, stopped by the sink, or failed
// on the file itself (logged by the reader, naming the row or the file).
enum class SheetReadResult { Done, Stopped, Failed };

// The longest cell text a reader takes; a longer cell fails the file, so
// that no single cell can take memory without bound.
inline constexpr size_t MaxCellBytes = 64 * 1024;
// The most columns a row may have (XFD, the last column of a sheet), and
// the most text all its cells may hold together; a row past either fails
// the file, for the same reason.
inline constexpr size_t MaxColumns = 16384;
inline constexpr size_t MaxRowBytes = 1024 * 1024;
