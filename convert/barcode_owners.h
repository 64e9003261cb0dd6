#pragma once
// The barcodes of the table an import updates: which record holds
// each (active and deleted records apart), kept as the import changes and
// adds records, so that a row cannot give a record a barcode another
// record already has.

#include <cstdint>
#include <string>
#include <unordered_map>

struct ProductTable;

class BarcodeOwners {
public:
    explicit BarcodeOwners(ProductTable& table) : table_(table) {}

    // Enters the record in the slot under its barcode, unless an earlier
    // record of its kind holds it or the barcode is zeros.
    void Enter(uint32_t slot);
    // The record in the slot is to become `line` (a packed line): its old
    // barcode is let go and the new one entered.
    void Change(uint32_t slot, const char* line);
    // The slot of a record of another code than `line`'s and of its kind that
    // holds `line`'s barcode, or NoSlot.
    uint32_t OtherHolder(const char* line) const;

private:
    ProductTable& table_;  // the table whose slots it follows
    std::unordered_map<std::string, uint32_t> slots_[2];  // by kind: active, deleted
    void Leave(uint32_t slot);
};
