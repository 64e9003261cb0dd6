#include "convert/sheet_repeats.h"

#include <cstring>

#include "checks/key_repeats.h"
#include "checks/key_value.h"
#include "productdb/record_layout.h"

namespace {

// ---- Shared state ----------------------------------------------------------------
// Entry i of the key tables (record number i + 1) is the i-th row accepted:
// its sheet row.
uint32_t rowOfEntry[TableSlots];
uint32_t entries = 0;

// A bit for each key entered, by a hash of its value: a key whose bit is
// clear was never entered, so most rows need no look into the key tables
// (their index is far larger than the processor's caches).
constexpr unsigned FilterBits = 20;
uint64_t filter[4][(1u << FilterBits) / 64];  // by RepeatKey

uint32_t Bit(RepeatKey which, const char* digits) {
    const bool code = which == RepeatKey::Code || which == RepeatKey::DeletedCode;
    const uint64_t value = KeyValue(digits, code ? CodeField.width : BarcodeField.width);
    return static_cast<uint32_t>((value * 0x9E3779B97F4A7C15ull) >> (64 - FilterBits));
}

bool MaySee(RepeatKey which, const char* digits) {
    const uint32_t bit = Bit(which, digits);
    return filter[static_cast<int>(which)][bit / 64] >> (bit % 64) & 1;
}

void Note(RepeatKey which, const char* digits, uint32_t entry) {
    const uint32_t bit = Bit(which, digits);
    filter[static_cast<int>(which)][bit / 64] |= uint64_t{1} << (bit % 64);
    NoteKey(which, digits, entry);
}

uint32_t Find(RepeatKey which, const char* digits) { return MaySee(which, digits) ? FindKey(which, digits) : 0; }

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
    std::memset(filter, 0, sizeof filter);
    entries = 0;
}

uint32_t RowWithCode(const char* line) {
    return RowOf(Find(IsDeleted(line) ? RepeatKey::DeletedCode : RepeatKey::Code, line + CodeField.offset));
}

uint32_t RowWithBarcode(const char* line) {
    if (NoBarcode(line)) return 0;
    return RowOf(
        Find(IsDeleted(line) ? RepeatKey::DeletedBarcode : RepeatKey::Barcode, line + BarcodeField.offset));
}

void NoteSheetRow(const char* line, bool withBarcode, uint32_t rowNumber) {
    if (entries >= TableSlots) return;  // the sheet is longer than any file the rows could make
    rowOfEntry[entries++] = rowNumber;
    const bool deleted = IsDeleted(line);
    Note(deleted ? RepeatKey::DeletedCode : RepeatKey::Code, line + CodeField.offset, entries);
    if (withBarcode && !NoBarcode(line))
        Note(deleted ? RepeatKey::DeletedBarcode : RepeatKey::Barcode, line + BarcodeField.offset, entries);
}
