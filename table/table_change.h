#pragma once
// One change of the product table made in the table window, as plain data:
// the bytes it replaced and put in, the number of records and the clear
// flag before and after. Undo and redo apply it backwards or forwards; the
// table window keeps its changes in a ChangeHistory.

#include <cstdint>
#include <string>
#include <vector>

#include "productdb/record_layout.h"

struct ProductTable;

struct TableChange {
    FieldSpan span{0, SlotSize};      // the bytes of each slot it changes
    std::vector<uint32_t> slotIndices;  // the slots it changes (not `slots`: a Qt keyword)
    std::string before, after;        // span.width bytes a slot, in the order of `slotIndices`
    uint32_t countBefore = 0, countAfter = 0;  // the table's count around the change
    bool flagBefore = false, flagAfter = false;  // the table's clear command around the change
};

// A change that will replace `span` of the given slots; before-bytes, count
// and flag taken from the table as it stands now.
TableChange BeginChange(const ProductTable& table, FieldSpan span, std::vector<uint32_t> indices);

// Writes the after-bytes (forward) or the before-bytes into the table and
// sets the count and the flag to match.
void ApplyChange(ProductTable& table, const TableChange& change, bool forward);

// The changes since the load or the last save, and how far they are undone.
struct ChangeHistory {
    std::vector<TableChange> changes;
    size_t done = 0;  // changes[0 .. done - 1] are in the table

    // A change just made: the undone ones after it are dropped.
    void Push(TableChange change);
    // The change to undo or redo, or nullptr when there is none; the
    // position moves past it.
    const TableChange* Undo();
    const TableChange* Redo();
    bool Changed() const { return done > 0; }  // a change to undo
    bool CanRedo() const { return done < changes.size(); }
    void Clear() { *this = ChangeHistory{}; }
};
