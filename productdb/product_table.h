#pragma once
// The product database in memory: one fixed table, about 5 MB, which each
// operation that loads a file allocates for itself.

#include <cstdint>

#include "productdb/record_layout.h"

struct ProductTable {
    char slots[TableSlots][SlotSize];  // slot i: record number i + 1, terminated
    // Slots 0..count-1 are in use: the loaded lines, then the lines added by
    // the adding loop; a save writes exactly these.
    uint32_t count;
    // The file holds the clear command line: set by the load when the file
    // held one (it takes no slot), written after the records by the edit
    // variant of the save.
    bool clearCommand;
};

// Whether the table takes no record more: the saved file may hold at most
// MaxRecords lines, of which the clear command, when set, takes one. A file
// loaded at the limit is saved as long as it was.
inline bool ProductTableFull(const ProductTable& table) {
    return table.count + (table.clearCommand ? 1 : 0) >= MaxRecords;
}
