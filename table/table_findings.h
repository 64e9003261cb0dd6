#pragma once
// The findings of the check before loading into ЮРМ over the product table
// as it stands: the lines of the window's findings panel, each tied to the
// row it is about.

#include <cstdint>
#include <string>
#include <vector>

#include "productdb/record_layout.h"  // NoSlot

struct ProductTable;

struct TableFinding {
    uint32_t slot;     // the row the line is about
    std::string text;  // the line as the check writes it
};

struct TableFindings {
    std::vector<TableFinding> lines;  // in record order, as the check gives them

    // True when at least one line is about the slot.
    bool Has(uint32_t slot) const;
    // The texts of the slot's lines, one a line ('\n' between them).
    std::string TextsOf(uint32_t slot) const;
};

// Runs the rules of the check before loading on slots 0 .. table.count - 1
// and puts their finding lines into `findings`. Nothing is logged.
void CheckTable(const ProductTable& table, TableFindings& findings);
