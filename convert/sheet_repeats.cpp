#include "convert/sheet_repeats.h"


#include "checks/key_repeats.h"
#include "productdb/record_layout.h"

namespace {

// ---- Shared state ----------------------------------------------------------------
// Entry i of the key tables (record number i + 1) is the i-th row accepted:
// its sheet row.
uint32_t rowOfEntry[TableSlots];
uint32_t entries = 0;

bool IsDeleted(const char* line) { return line[0] == StatusDeleted; }

bool NoBarcode(const char* line) {
    const char* barcode = line + BarcodeField.offset;
    for (unsigned k = 0; k < BarcodeField.width; ++k)
        if (barcode[k] != '0') return false;
    return true;
}

uint32_t RowOf(uint32_t entry) { return entry ? rowOfEntry[entry - 1] : 0; }

}  // namespace

void ForgetSheetRows() {
    ForgetKeys();
    entries = 0;
}

uint32_t RowWithCode(const char* line) {
    return RowOf(FindKey(IsDeleted(line) ? RepeatKey::DeletedCode : RepeatKey::Code, line + CodeField.offset));
}

uint32_t RowWithBarcode(const char* line) {
    if (NoBarcode(line)) return 0;
    return RowOf(
        FindKey(IsDeleted(line) ? RepeatKey::DeletedBarcode : RepeatKey::Barcode, line + BarcodeField.offset));
}

void NoteSheetRow(const char* line, bool withBarcode, uint32_t rowNumber) {
    if (entries >= TableSlots) return;  // the sheet is longer than any file the rows could make
    rowOfEntry[entries++] = rowNumber;
    const bool deleted = IsDeleted(line);
    NoteKey(deleted ? RepeatKey::DeletedCode : RepeatKey::Code, line + CodeField.offset, entries);
    if (withBarcode && !NoBarcode(line))
        NoteKey(deleted ? RepeatKey::DeletedBarcode : RepeatKey::Barcode, line + BarcodeField.offset, entries);
}
