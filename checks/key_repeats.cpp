#include "checks/key_repeats.h"

#include <cstring>

#include "checks/key_value.h"
#include "productdb/record_layout.h"

namespace {

// An open-addressing index over the slots of one key table: each cell holds
// a slot number + 1 (0: empty), the slot of the first record of its key. Twice
// as many cells as slots keeps the probes short.
constexpr unsigned IndexBits = 17;
constexpr uint32_t IndexCells = 1u << IndexBits;
static_assert(IndexCells >= 2 * TableSlots, "the index is at most half full");
static_assert(TableSlots < 0xFFFF, "a slot number + 1 fits in a cell");

bool IsCode(RepeatKey which) { return which == RepeatKey::Code || which == RepeatKey::DeletedCode; }

// The first cell to probe for a key. Keys that follow one another (codes
// numbered in turn; barcodes of items numbered in turn, which differ in
// their last digit, the check digit, and by ten in the rest) start in
// neighbouring cells, sixteen at a time, so that a file of such keys walks
// the index in order instead of touching a new part of memory for each
// record; the groups of sixteen are spread over the index by the hash.
constexpr unsigned GroupBits = 4;

uint32_t Cell(RepeatKey which, uint64_t value) {
    const uint64_t item = IsCode(which) ? value : value / 10;
    const uint64_t group = (item >> GroupBits) * 0x9E3779B97F4A7C15ull;
    return static_cast<uint32_t>((group >> (64 - IndexBits)) + (item & ((1u << GroupBits) - 1))) & (IndexCells - 1);
}

uint64_t ValueOf(RepeatKey which, const char* digits) {
    return KeyValue(digits, IsCode(which) ? CodeField.width : BarcodeField.width);
}

}  // namespace

struct KeyRepeats::Table {
    uint64_t keys[TableSlots];  // slot i: the key value of record i + 1; read only where the index points
    uint16_t index[IndexCells];  // valid once a key was noted
    bool noted = false;

    // The index cell that holds the key's first slot, or the empty cell where
    // it belongs.
    uint32_t CellOf(RepeatKey which, uint64_t value) const {
        for (uint32_t cell = Cell(which, value);; cell = (cell + 1) & (IndexCells - 1)) {
            const uint16_t held = index[cell];
            if (held == 0 || keys[held - 1] == value) return cell;
        }
    }
};

// A table's index is cleared when its first key is noted: a table nothing is
// noted in is neither cleared nor searched (a file without deleted records
// never touches their tables).
KeyRepeats::KeyRepeats() : tables_(new Table[4]) {}

KeyRepeats::~KeyRepeats() = default;
KeyRepeats::KeyRepeats(KeyRepeats&&) noexcept = default;
KeyRepeats& KeyRepeats::operator=(KeyRepeats&&) noexcept = default;

uint32_t KeyRepeats::Note(RepeatKey which, const char* digits, uint32_t recordNumber) {
    Table& table = tables_[static_cast<int>(which)];
    const uint64_t value = ValueOf(which, digits);
    const uint32_t slot = recordNumber - 1;
    table.keys[slot] = value;
    if (!table.noted) {
        std::memset(table.index, 0, sizeof table.index);
        table.noted = true;
    }
    uint16_t& held = table.index[table.CellOf(which, value)];
    if (held != 0) return held;
    held = static_cast<uint16_t>(slot + 1);
    return 0;
}

uint32_t KeyRepeats::Find(RepeatKey which, const char* digits) const {
    const Table& table = tables_[static_cast<int>(which)];
    if (!table.noted) return 0;
    return table.index[table.CellOf(which, ValueOf(which, digits))];
}
