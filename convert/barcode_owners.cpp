/*
 * Keeps two maps from barcode to slot, one for active and one for deleted records, in step with
 * the table an import changes. Change replaces a slot's line and moves its entry, and OtherHolder
 * looks a new line's barcode up before it is accepted.
 */
#include "convert/barcode_owners.h"

#include <cstring>

#include "productdb/field_values.h"
#include "productdb/product_table.h"
#include "productdb/record_layout.h"

namespace {

// The table's key of a line's barcode, empty for zeros.
std::string BarcodeKey(const char* line) {
    const std::string barcode(FieldWithin(line, BarcodeField));
    return barcode.find_first_not_of('0') == std::string::npos ? std::string() : barcode;
}

int KindOf(const char* line) { return line[0] == StatusDeleted ? 1 : 0; }

}  // namespace

void BarcodeOwners::Enter(uint32_t slot) {
    const char* line = table_.slots[slot];
    const std::string key = BarcodeKey(line);
    if (!key.empty()) slots_[KindOf(line)].emplace(key, slot);
}

void BarcodeOwners::Leave(uint32_t slot) {
    const char* line = table_.slots[slot];
    auto& kind = slots_[KindOf(line)];
    // The slot is compared too, since a record whose barcode an earlier one held was not entered
    // and must not remove that entry.
    const auto held = kind.find(BarcodeKey(line));
    if (held != kind.end() && held->second == slot) kind.erase(held);
}

void BarcodeOwners::Change(uint32_t slot, const char* line) {
    // Leave reads the old barcode and status from the slot, so it must run before the copy.
    Leave(slot);
    std::memcpy(table_.slots[slot], line, SlotSize);
    Enter(slot);
}

uint32_t BarcodeOwners::OtherHolder(const char* line) const {
    const std::string key = BarcodeKey(line);
    if (key.empty()) return NoSlot;
    const auto& kind = slots_[KindOf(line)];
    const auto held = kind.find(key);
    if (held == kind.end()) return NoSlot;
    return FieldWithin(table_.slots[held->second], CodeField) == FieldWithin(line, CodeField) ? NoSlot
                                                                                                : held->second;
}
