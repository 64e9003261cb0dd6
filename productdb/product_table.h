#pragma once
// The product database in memory: one fixed table for the whole run.

#include <cstdint>

#include "productdb/record_layout.h"

struct ProductTable {
    char slots[TableSlots][SlotSize];  // slot i: record number i + 1, terminated
    // Slots 0..count-1 are in use: the loaded lines, then the lines added by
    // the adding loop; a save writes exactly these.
    uint32_t count;
};

// ---- Shared state ----------------------------------------------------------------
extern ProductTable Products;
extern bool ClearOldDbFlag;   // the loaded file held a clear command line
