#include "table/table_recheck.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "checks/preflight_rules.h"
#include "productdb/product_table.h"

namespace {

// A change of more rows than this checks the whole table: the rows that
// share their keys would be most of it anyway.
constexpr size_t WholeCheckRows = 1000;

// A field's bytes as far as the line holds it, NUL-padded into 16 bytes: a
// line holds no NUL before its end, so a field cut short differs from every
// whole one.
struct FieldKey {
    uint64_t high = 0, low = 0;
    bool operator<(const FieldKey& o) const { return high != o.high ? high < o.high : low < o.low; }
    bool operator==(const FieldKey& o) const { return high == o.high && low == o.low; }
};

// False when the line ends before the field.
bool KeyOf(const char* line, size_t length, FieldSpan span, FieldKey* key) {
    if (length <= span.offset) return false;
    char bytes[16] = {};
    std::memcpy(bytes, line + span.offset, std::min<size_t>(span.width, length - span.offset));
    std::memcpy(&key->high, bytes, 8);
    std::memcpy(&key->low, bytes + 8, 8);
    return true;
}

bool Contains(const std::vector<FieldKey>& keys, const FieldKey& key) {
    return std::binary_search(keys.begin(), keys.end(), key);
}

// The codes and barcodes whose rows are checked together, sorted once
// filled (Seal) for the look-ups over every row.
struct KeySets {
    std::vector<FieldKey> codes, barcodes;

    void Add(const char* line) {
        const size_t length = strnlen(line, RecordLength);
        FieldKey key;
        if (KeyOf(line, length, CodeField, &key)) codes.push_back(key);
        // A barcode of zeros is no barcode: its rows repeat nothing.
        const char* barcode = line + BarcodeField.offset;
        const bool none = length >= BarcodeField.offset + BarcodeField.width &&
                          std::all_of(barcode, barcode + BarcodeField.width, [](char c) { return c == '0'; });
        if (!none && KeyOf(line, length, BarcodeField, &key)) barcodes.push_back(key);
    }
    void Seal() {
        for (std::vector<FieldKey>* keys : {&codes, &barcodes}) {
            std::sort(keys->begin(), keys->end());
            keys->erase(std::unique(keys->begin(), keys->end()), keys->end());
        }
    }
    bool Holds(const char* line) const {
        const size_t length = strnlen(line, RecordLength);
        FieldKey key;
        return (KeyOf(line, length, CodeField, &key) && Contains(codes, key)) ||
               (KeyOf(line, length, BarcodeField, &key) && Contains(barcodes, key));
    }
};

// Every slot of the table whose code or barcode is one of the keys.
std::vector<uint32_t> RowsHolding(const ProductTable& table, const KeySets& keys) {
    std::vector<uint32_t> rows;
    for (uint32_t slot = 0; slot < table.count; ++slot)
        if (keys.Holds(table.slots[slot])) rows.push_back(slot);
    return rows;
}

// The slots of the change, with the keys each held on both sides of it.
KeySets KeysOfChange(const ProductTable& table, const TableChange& change) {
    KeySets keys;
    const unsigned width = change.span.width;
    for (size_t i = 0; i < change.slotIndices.size(); ++i) {
        char line[SlotSize];
        for (const std::string* side : {&change.before, &change.after}) {
            std::memcpy(line, table.slots[change.slotIndices[i]], SlotSize);
            std::memcpy(line + change.span.offset, side->data() + i * width, width);
            line[SlotSize - 1] = '\0';
            keys.Add(line);
        }
    }
    keys.Seal();
    return keys;
}

// The lines about `affected` made anew. A row's repeats are found against
// the earlier rows of its keys, so every row holding a key of an affected
// row is fed to the rules, in record order.
std::vector<TableFinding> FindingsOf(const ProductTable& table, const std::vector<uint32_t>& affected) {
    KeySets keys;
    for (uint32_t slot : affected) keys.Add(table.slots[slot]);
    keys.Seal();
    std::vector<uint32_t> fed = RowsHolding(table, keys);
    std::vector<uint32_t> all;
    std::set_union(fed.begin(), fed.end(), affected.begin(), affected.end(), std::back_inserter(all));
    std::vector<TableFinding> lines;
    PreflightRun run;
    for (uint32_t slot : all) {
        const bool wanted = std::binary_search(affected.begin(), affected.end(), slot);
        run.Record(table.slots[slot], slot + 1, [&](const Finding& f) {
            if (wanted) lines.push_back({slot, f.message});
        });
    }
    return lines;
}

}  // namespace

void RecheckChange(const ProductTable& table, const TableChange& change, TableFindings& findings) {
    if (change.slotIndices.empty() && change.countBefore == change.countAfter) return;
    if (change.slotIndices.size() > WholeCheckRows) return CheckTable(table, findings);
    std::vector<uint32_t> affected = RowsHolding(table, KeysOfChange(table, change));
    for (uint32_t slot : change.slotIndices)
        if (slot < table.count) affected.push_back(slot);
    std::sort(affected.begin(), affected.end());
    affected.erase(std::unique(affected.begin(), affected.end()), affected.end());

    // The lines of rows neither affected nor gone stay, in their order; the
    // new lines go in among them by record.
    std::vector<TableFinding> kept;
    for (TableFinding& line : findings.lines) {
        const bool gone = line.slot != NoSlot && line.slot >= table.count;
        if (!gone && !std::binary_search(affected.begin(), affected.end(), line.slot)) kept.push_back(std::move(line));
    }
    std::vector<TableFinding> fresh = FindingsOf(table, affected);
    findings.lines.clear();
    std::merge(std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()),
               std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()),
               std::back_inserter(findings.lines),
               [](const TableFinding& a, const TableFinding& b) { return a.slot < b.slot; });
}
