#pragma once
// The codes and barcodes of the rows an import has accepted from one sheet,
// in the fixed key tables of the check before loading (active and deleted
// records apart), so that a row repeating an earlier one is caught as it is
// read: nothing grows with the sheet. A bit table in front of them spares
// most rows the look into the tables' large index. One SheetRepeats belongs
// to the import of one sheet (about 4 MB, on the heap).

#include <cstdint>
#include <memory>

#include "checks/key_repeats.h"

class SheetRepeats {
public:
    // No row entered yet.
    SheetRepeats();
    ~SheetRepeats();

    // The sheet row of the first accepted row whose record (a packed line)
    // has the line's code, or 0 when none has.
    uint32_t RowWithCode(const char* line) const;

    // The same for the line's barcode; 0 for a barcode of zeros.
    uint32_t RowWithBarcode(const char* line) const;

    // Enters the accepted line's keys (its barcode when `withBarcode` and it
    // is not zeros) as those of sheet row `rowNumber`.
    void Note(const char* line, bool withBarcode, uint32_t rowNumber);

private:
    struct Rows;
    uint32_t Find(RepeatKey which, const char* digits) const;
    void Enter(RepeatKey which, const char* digits, uint32_t entry);
    uint32_t RowOf(uint32_t entry) const;

    KeyRepeats keys_;
    std::unique_ptr<Rows> rows_;
};
