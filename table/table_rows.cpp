/*
 * Decides which rows the table window lists and in what order. TableRows holds two lists of slots:
 * `order`, every row as last sorted, and `shown`, the part of it that passes the filter and the
 * search. Sorting rearranges `order`; sorting, searching and filtering all end in RefreshShown,
 * which rebuilds `shown` from it. The table itself is only read, so the lists must be told of
 * added and removed records through AppendRow and RemoveRow.
 */
#include "table/table_rows.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "productdb/field_values.h"
#include "productdb/product_table.h"
#include "textio/letter_case.h"

namespace {

// The bytes of a field of the slot, cut at the end of the line.
struct FieldBytes {
    // A view without a terminating NUL: every reader has to go by `size`.
    const char* data;
    size_t size;
};

FieldBytes BytesOf(const ProductTable& table, uint32_t slot, FieldSpan field, size_t length) {
    const std::string_view bytes = FieldWithin(table.slots[slot], length, field);
    return {bytes.data(), bytes.size()};
}

FieldBytes BytesOf(const ProductTable& table, uint32_t slot, FieldSpan field) {
    return BytesOf(table, slot, field, strnlen(table.slots[slot], RecordLength));
}

// The length of every line, indexed by slot: measured once for a sort.
std::vector<uint8_t> LineLengths(const ProductTable& table, size_t count) {
    // The lengths are kept in single bytes, so RecordLength has to stay within 255.
    std::vector<uint8_t> lengths(count);
    for (size_t slot = 0; slot < count; ++slot)
        lengths[slot] = static_cast<uint8_t>(strnlen(table.slots[slot], RecordLength));
    return lengths;
}

FieldSpan SpanOf(TableColumn column) {
    switch (column) {
    case TableColumn::Deleted: return StatusField;
    case TableColumn::Barcode: return BarcodeField;
    case TableColumn::Code: return CodeField;
    case TableColumn::Name: return NameField;
    case TableColumn::Price: return PriceField;
    case TableColumn::Dept: return DeptField;
    case TableColumn::Taxes: return TaxesField;
    case TableColumn::Number: break;
    }
    // The record number is no stored field; SortRows handles that column before asking for a span.
    return {0, 0};
}

// Compares two stored fields by their bytes: the digit fields are
// zero-filled, so this orders them by value.
int CompareFields(FieldBytes a, FieldBytes b) {
    // Only the common part is compared; if it is equal, the field cut short by its line's end goes
    // first, and an empty one before all others.
    const int c = std::memcmp(a.data, b.data, std::min(a.size, b.size));
    if (c != 0) return c;
    return a.size == b.size ? 0 : a.size < b.size ? -1 : 1;
}

// True when the folded name holds the folded search text.
bool NameHolds(const ProductTable& table, uint32_t slot, const std::string& folded) {
    const FieldBytes name = BytesOf(table, slot, NameField);
    if (folded.size() > name.size) return false;
    for (size_t start = 0; start + folded.size() <= name.size; ++start) {
        // Only the name is folded here, byte by byte; the search text must arrive already folded
        // by the same LowerCp1251.
        size_t i = 0;
        while (i < folded.size() && LowerCp1251(name.data[start + i]) == folded[i]) ++i;
        if (i == folded.size()) return true;
    }
    return false;
}

// True when the digit field, without its leading zeros, begins with the text.
bool KeyBegins(const ProductTable& table, uint32_t slot, FieldSpan field, const std::string& text) {
    FieldBytes key = BytesOf(table, slot, field);
    // The last digit is kept even when it is a zero, so a key of zeros only is still found by "0".
    // A key 0000000120 is cut to 120 and is found by "12".
    while (key.size > 1 && key.data[0] == '0') {
        ++key.data;
        --key.size;
    }
    return text.size() <= key.size && std::memcmp(key.data, text.data(), text.size()) == 0;
}

// A row has to pass the filter first and then the search. Keys are matched against the text as
// typed, names against its folded copy, which the caller makes once for all rows.
bool Passes(const ProductTable& table, const TableRows& rows, const std::string& folded, uint32_t slot,
            const TableFindings& findings) {
    if (rows.filter == RowFilter::Deleted && !SlotDeleted(table, slot)) return false;
    if (rows.filter == RowFilter::Problems && !findings.Has(slot)) return false;
    if (rows.find.empty()) return true;
    return KeyBegins(table, slot, CodeField, rows.find) || KeyBegins(table, slot, BarcodeField, rows.find) ||
           NameHolds(table, slot, folded);
}

// Every Windows-1251 byte folded to lower case, for comparing names fast.
struct FoldTable {
    unsigned char lower[256];
    constexpr FoldTable() : lower() {
        // The table is filled at compile time, so LowerCp1251 has to remain constexpr.
        for (int c = 0; c < 256; ++c) lower[c] = static_cast<unsigned char>(LowerCp1251(static_cast<char>(c)));
    }
};
constexpr FoldTable Fold;

// Compares two names without regard to letter case.
int CompareNames(FieldBytes a, FieldBytes b) {
    const auto* x = reinterpret_cast<const unsigned char*>(a.data);
    const auto* y = reinterpret_cast<const unsigned char*>(b.data);
    const size_t n = std::min(a.size, b.size);
    // Equal raw bytes are accepted before the table is consulted; the loop stops at the first pair
    // that differs even when folded, so the two sides below cannot be equal.
    size_t i = 0;
    while (i < n && (x[i] == y[i] || Fold.lower[x[i]] == Fold.lower[y[i]])) ++i;
    if (i < n) return Fold.lower[x[i]] < Fold.lower[y[i]] ? -1 : 1;
    return a.size == b.size ? 0 : a.size < b.size ? -1 : 1;
}

}  // namespace

// Replaces the whole state, so the search, filter and sort settings go back to their defaults
// along with the lists, and both lists start in file order.
void ResetRows(TableRows& rows, uint32_t count) {
    rows = TableRows{};
    rows.order.resize(count);
    std::iota(rows.order.begin(), rows.order.end(), 0u);
    rows.shown = rows.order;
}

// Walks `order`, so the rows shown keep the current sort. It has to run again when the findings
// change too, as the Problems filter depends on them; TableCheck calls it for that.
void RefreshShown(TableRows& rows, const ProductTable& table, const TableFindings& findings) {
    std::string folded = rows.find;
    for (char& c : folded) c = LowerCp1251(c);
    rows.shown.clear();
    for (uint32_t slot : rows.order)
        if (Passes(table, rows, folded, slot, findings)) rows.shown.push_back(slot);
}

void SortRows(TableRows& rows, const ProductTable& table, TableColumn column, bool descending,
              const TableFindings& findings) {
    rows.descending = descending;
    rows.sortColumn = column;
    // Direction flips only the field comparison, not the slot one: if slots 3 and 7 hold equal
    // names, 3 comes first both ways. The slot comparison is needed because std::sort does not
    // keep equal elements in place.
    const bool down = descending;
    // Ties keep the file order either way.
    auto ordered = [down](int c, uint32_t a, uint32_t b) { return c != 0 ? (down ? c > 0 : c < 0) : a < b; };
    if (column == TableColumn::Number) {
        std::sort(rows.order.begin(), rows.order.end(), [down](uint32_t a, uint32_t b) { return down ? a > b : a < b; });
    } else {
        // The lengths are looked up by slot, so `order` must hold exactly the slots 0 to size - 1.
        // Records therefore have to be added and dropped at the end of the table, as FollowCount
        // does.
        const std::vector<uint8_t> length = LineLengths(table, rows.order.size());
        const FieldSpan span = SpanOf(column);
        auto field = [&](uint32_t slot) { return BytesOf(table, slot, span, length[slot]); };
        if (column == TableColumn::Name)
            std::sort(rows.order.begin(), rows.order.end(),
                      [&](uint32_t a, uint32_t b) { return ordered(CompareNames(field(a), field(b)), a, b); });
        else
            std::sort(rows.order.begin(), rows.order.end(),
                      [&](uint32_t a, uint32_t b) { return ordered(CompareFields(field(a), field(b)), a, b); });
    }
    RefreshShown(rows, table, findings);
}

void FindRows(TableRows& rows, const ProductTable& table, std::string text, const TableFindings& findings) {
    rows.find = std::move(text);
    RefreshShown(rows, table, findings);
}

void FilterRows(TableRows& rows, const ProductTable& table, RowFilter filter, const TableFindings& findings) {
    rows.filter = filter;
    RefreshShown(rows, table, findings);
}

// The new row goes last in both lists whatever the sort, filter or search, so it is visible at
// once; the next RefreshShown may hide it.
void AppendRow(TableRows& rows, uint32_t slot) {
    rows.order.push_back(slot);
    rows.shown.push_back(slot);
}

// A row hidden by the filter is missing from `shown`, where the erase then does nothing.
void RemoveRow(TableRows& rows, uint32_t slot) {
    std::erase(rows.order, slot);
    std::erase(rows.shown, slot);
}

// The answer is a position in the visible list, not a record number; -1 means the row is hidden,
// which makes TableReveal drop the search and the filter.
int64_t ShownIndex(const TableRows& rows, uint32_t slot) {
    const auto it = std::find(rows.shown.begin(), rows.shown.end(), slot);
    return it == rows.shown.end() ? -1 : it - rows.shown.begin();
}
