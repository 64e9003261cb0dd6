#include "convert/sheet_repeats.h"

#include <cstring>

#include "checks/key_value.h"
#include "productdb/record_layout.h"

namespace {

// A bit for each key entered, by a hash of its value: a key whose bit is
// clear was never entered, so most rows need no look into the key tables
// (their index is far larger than the processor's caches).
constexpr unsigned FilterBits = 20;

uint32_t Bit(RepeatKey which, const char* digits) {
    const bool code = which == RepeatKey::Code || which == RepeatKey::DeletedCode;
    const uint64_t value = KeyValue(digits, code ? CodeField.width : BarcodeField.width);
    return static_cast<uint32_t>((value * 0x9E3779B97F4A7C15ull) >> (64 - FilterBits));
}

bool IsDeleted(const char* line) { return line[0] == StatusDeleted; }

bool NoBarcode(const char* line) {
    const char* barcode = line + BarcodeField.offset;
    for (unsigned k = 0; k < BarcodeField.width; ++k)
        if (barcode[k] != '0') return false;
    return true;
}

}  // namespace

// Entry i of the key tables (record number i + 1) is the i-th row accepted:
// its sheet row.
struct SheetRepeats::Rows {
    uint32_t rowOfEntry[TableSlots];
    uint32_t entries = 0;
    uint64_t filter[4][(1u << FilterBits) / 64] = {};  // by RepeatKey

    bool MaySee(RepeatKey which, const char* digits) const {
        const uint32_t bit = Bit(which, digits);
        return filter[static_cast<int>(which)][bit / 64] >> (bit % 64) & 1;
    }
};

SheetRepeats::SheetRepeats() : rows_(std::make_unique<Rows>()) {}
SheetRepeats::~SheetRepeats() = default;

void SheetRepeats::Enter(RepeatKey which, const char* digits, uint32_t entry) {
    const uint32_t bit = Bit(which, digits);
    rows_->filter[static_cast<int>(which)][bit / 64] |= uint64_t{1} << (bit % 64);
    keys_.Note(which, digits, entry);
}

uint32_t SheetRepeats::Find(RepeatKey which, const char* digits) const {
    return rows_->MaySee(which, digits) ? keys_.Find(which, digits) : 0;
}

uint32_t SheetRepeats::RowOf(uint32_t entry) const { return entry ? rows_->rowOfEntry[entry - 1] : 0; }

uint32_t SheetRepeats::RowWithCode(const char* line) const {
    return RowOf(Find(IsDeleted(line) ? RepeatKey::DeletedCode : RepeatKey::Code, line + CodeField.offset));
}

uint32_t SheetRepeats::RowWithBarcode(const char* line) const {
    if (NoBarcode(line)) return 0;
    return RowOf(
        Find(IsDeleted(line) ? RepeatKey::DeletedBarcode : RepeatKey::Barcode, line + BarcodeField.offset));
}

void SheetRepeats::Note(const char* line, bool withBarcode, uint32_t rowNumber) {
    Rows& rows = *rows_;
    if (rows.entries >= TableSlots) return;  // the sheet is longer than any file the rows could make
    rows.rowOfEntry[rows.entries++] = rowNumber;
    const bool deleted = IsDeleted(line);
    Enter(deleted ? RepeatKey::DeletedCode : RepeatKey::Code, line + CodeField.offset, rows.entries);
    if (withBarcode && !NoBarcode(line))
        Enter(deleted ? RepeatKey::DeletedBarcode : RepeatKey::Barcode, line + BarcodeField.offset, rows.entries);
}
