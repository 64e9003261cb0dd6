#pragma once
// The five partial files: the record line cut into five columns, one file per
// group of fields. Line i of every file belongs to record i; joining the five
// lines of one number in this table's order gives back the 78-character
// record line. The split, the merge and the checks all use this one table.

#include <cstdint>

#include "productdb/record_layout.h"

struct PartialLayout {
    const char* prefix;    // base names beginning with it (any letter case) are this file
    const char* fileName;  // the name the split writes and the merge reads
    FieldSpan span;        // the field(s) of the record line that a line holds
    uint16_t readBound;    // ReadTextLine bound: the line width plus CR LF
};

// Indexes into PartialLayouts, in the order of the record line (and of writing).
enum PartialIndex : unsigned { PartNum, PartSh, PartKod, PartName, PartOpt, PartialCount };

inline constexpr PartialLayout PartialLayouts[PartialCount] = {
    {"num", "num.tov", StatusField, StatusField.width + 2},
    {"sh", "sh.tov", BarcodeField, BarcodeField.width + 2},
    {"kod", "kod.tov", CodeField, CodeField.width + 2},
    {"name", "name.tov", NameField, NameField.width + 2},
    {"opt", "opt.tov", {PriceField.offset, PriceField.width + DeptField.width + TaxesField.width},
     PriceField.width + DeptField.width + TaxesField.width + 2},
};

static_assert(PartialLayouts[PartOpt].span.offset + PartialLayouts[PartOpt].span.width == RecordLength &&
                  StatusField.width + BarcodeField.width + CodeField.width + NameField.width +
                          PartialLayouts[PartOpt].span.width == RecordLength,
              "the five partial lines together make one record line");

// Inside an opt.tov line (offsets from 0): price, department, taxes.
inline constexpr FieldSpan OptPriceField{0, PriceField.width};
inline constexpr FieldSpan OptDeptField{PriceField.width, DeptField.width};
inline constexpr FieldSpan OptTaxesField{PriceField.width + DeptField.width, TaxesField.width};

// The partial file that a base name stands for (its first letters compared
// without regard to letter case: "numbers" is num.tov, "Shop" is sh.tov), or
// nullptr for any other name. No prefix begins another, so the order of the
// test does not matter.
const PartialLayout* FindPartialLayout(const char* baseName);

// The partial files as a set, for the files an operation refuses.
enum PartialKind : unsigned {
    KindNum = 1, KindKod = 2, KindSh = 4, KindName = 8, KindOpt = 16,
    AllPartialKinds = 31,
};
inline constexpr PartialKind PartialKindOf(PartialIndex part) {
    constexpr PartialKind kinds[PartialCount] = {KindNum, KindSh, KindKod, KindName, KindOpt};
    return kinds[part];
}

// True when the base name is one of the partial files in `kinds`
// (FindPartialLayout): logs "Выбран частный файл KIND.tov. " + ending.
bool PartialFileGuard(const char* baseName, const char* ending, unsigned kinds = AllPartialKinds);
