#pragma once
// The product database in memory: one fixed table for the whole run.

#include <cstdint>

#include "productdb/record_layout.h"

struct ProductTable {
    char slots[TableSlots][SlotSize];  // slot i: record number i + 1, terminated
    uint32_t count;                    // slots 0..count-1 hold the loaded lines
};

// ---- Shared state ----------------------------------------------------------------
extern ProductTable Products;
extern bool ClearOldDbFlag;   // the loaded file held a clear command line
