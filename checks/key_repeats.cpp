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

struct KeyTable {
    uint64_t keys[TableSlots];  // slot i: the key value of record i + 1
    uint16_t index[IndexCells];
};

// ---- Shared state ----------------------------------------------------------------
KeyTable tables[4];  // by RepeatKey

uint32_t Cell(uint64_t value) {
    return static_cast<uint32_t>((value * 0x9E3779B97F4A7C15ull) >> (64 - IndexBits));
}

uint64_t ValueOf(RepeatKey which, const char* digits) {
    const bool code = which == RepeatKey::Code || which == RepeatKey::DeletedCode;
    return KeyValue(digits, code ? CodeField.width : BarcodeField.width);
}

// The index cell that holds the key's first slot, or the empty cell where it
// belongs.
uint16_t& CellOf(KeyTable& table, uint64_t value) {
    for (uint32_t cell = Cell(value);; cell = (cell + 1) & (IndexCells - 1)) {
        uint16_t& held = table.index[cell];
        if (held == 0 || table.keys[held - 1] == value) return held;
    }
}

}  // namespace

void ForgetKeys() {
    for (KeyTable& table : tables) std::memset(table.index, 0, sizeof table.index);
}

uint32_t NoteKey(RepeatKey which, const char* digits, uint32_t recordNumber) {
    KeyTable& table = tables[static_cast<int>(which)];
    const uint64_t value = ValueOf(which, digits);
    const uint32_t slot = recordNumber - 1;
    table.keys[slot] = value;
    uint16_t& held = CellOf(table, value);
    if (held != 0) return held;
    held = static_cast<uint16_t>(slot + 1);
    return 0;
}

uint32_t FindKey(RepeatKey which, const char* digits) {
    KeyTable& table = tables[static_cast<int>(which)];
    return CellOf(table, ValueOf(which, digits));
}
