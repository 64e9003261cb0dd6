/*
 * Carries edits of the product table as byte patches that run both ways. BeginChange captures the
 * old side, the caller fills in the new one, and ApplyChange copies either into the slots. Undo
 * and Redo only move the history's position, so the caller must then apply the change they return.
 */
#include "table/table_change.h"

#include <cstring>

#include "productdb/product_table.h"

TableChange BeginChange(const ProductTable& table, FieldSpan span, std::vector<uint32_t> indices) {
    TableChange change;
    change.span = span;
    change.slotIndices = std::move(indices);
    change.before.reserve(change.slotIndices.size() * span.width);
    for (uint32_t slot : change.slotIndices) change.before.append(table.slots[slot] + span.offset, span.width);
    change.countBefore = change.countAfter = table.count;
    change.flagBefore = change.flagAfter = table.clearCommand;
    return change;
}

void ApplyChange(ProductTable& table, const TableChange& change, bool forward) {
    const std::string& bytes = forward ? change.after : change.before;
    const unsigned width = change.span.width;
    // Entry i starts at i * width: with a width of 10, the third slot takes bytes 20 to 29.
    for (size_t i = 0; i < change.slotIndices.size(); ++i)
        std::memcpy(table.slots[change.slotIndices[i]] + change.span.offset, bytes.data() + i * width, width);
    table.count = forward ? change.countAfter : change.countBefore;
    table.clearCommand = forward ? change.flagAfter : change.flagBefore;
}

void ChangeHistory::Push(TableChange change) {
    changes.resize(done);
    changes.push_back(std::move(change));
    done = changes.size();
}

const TableChange* ChangeHistory::Undo() {
    if (done == 0) return nullptr;
    // This points into the vector, so it must be used before the next Push or Clear.
    return &changes[--done];
}

const TableChange* ChangeHistory::Redo() {
    if (done == changes.size()) return nullptr;
    return &changes[done++];
}
