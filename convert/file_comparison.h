#pragma once
// The comparison of two common files held in two tables of the product
// table's layout: the earlier file in EarlierProducts, the later one in
// Products. Both are indexed by code (valid records only: a record marked
// deleted counts as absent), then one merge walk in code order gives one
// line per change and the summary line.

#include <cstdint>

#include "productdb/product_table.h"
#include "textio/op_result.h"

// Where the change lines go: the memo and the result file, or the standard
// output of the command line. False when a line could not be written.
class ChangeSink {
public:
    virtual ~ChangeSink() = default;
    virtual bool Line(const char* text) = 0;
};

struct ComparisonCounts {
    uint32_t added = 0, removed = 0, repriced = 0, changed = 0, unchanged = 0;
    bool AnyChange() const { return added || removed || repriced || changed; }
};

// ---- Shared state ----------------------------------------------------------------
extern ProductTable EarlierProducts;
// What the last walk found for printing, as slot numbers: the records whose
// price changed (earlier slot, later slot) and the added records (later
// slot), both in code order.
struct RepricingLists {
    uint32_t repriced[TableSlots][2];
    uint32_t repricedCount;
    uint32_t added[TableSlots];
    uint32_t addedCount;
};
extern RepricingLists LastRepricing;

// Indexes both tables by code. A file in which a code repeats cannot be
// compared: false after "Код %s повторяется в файле %s. Сравнение
// невозможно" (the first repeat in file order, with the file's path) and the
// pointer to the duplicate check.
bool IndexComparedTables(const char* earlierPath, const char* laterPath);
// The earlier table alone, by the same rule, so that a repeat in it is told
// before the later file is asked for.
bool IndexEarlierTable(const char* earlierPath);

// The merge walk over the indexes of IndexComparedTables, with the pacing,
// progress and abort steps of a processing loop per step, the progress bar
// showing the share of both indexes walked. Every change line
// and at the end the summary line go to `sink`; LastRepricing is filled.
// OpSucceeded done; OpFailed aborted (logged) or a line could not be written.
OpResult WalkComparison(ChangeSink& sink, ComparisonCounts& counts);
