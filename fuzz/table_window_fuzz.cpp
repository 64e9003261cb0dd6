// The product table window's commands over an arbitrary table: the search,
// the filters, the sorts, cell edits, added, deleted and restored rows, bulk
// price changes, undo and redo, and the check, in an order the input gives.
// Input: byte 0 is the number of command bytes that follow, four a command
// (what, then its arguments); the rest is the table, one slot a line ('\n'
// ends a line, at most 78 characters are kept).
// After every command the rows shown must be a part of the sort order, the
// order a permutation of the slots, and every slot a terminated line.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "productdb/product_table.h"
#include "table/form3.h"

namespace {

// At most 200 lines and 63 added rows: the slots a run can touch.
constexpr size_t UsedSlots = 300;

// The table the window shows, kept from run to run.
ProductTable Table;

void FillTable(const uint8_t* data, size_t size) {
    std::memset(Table.slots, 0, UsedSlots * SlotSize);
    Table.count = 0;
    Table.clearCommand = false;
    size_t start = 0;
    while (start < size && Table.count < 200) {
        size_t end = start;
        while (end < size && data[end] != '\n') ++end;
        std::memcpy(Table.slots[Table.count++], data + start, std::min<size_t>(end - start, RecordLength));
        start = end + 1;
    }
}

void CheckInvariants(const TForm3& f) {
    FUZZ_EXPECT(f.rows.order.size() == Table.count);
    std::vector<uint32_t> sorted = f.rows.order;
    std::sort(sorted.begin(), sorted.end());
    for (uint32_t i = 0; i < sorted.size(); ++i) FUZZ_EXPECT(sorted[i] == i);
    for (uint32_t slot : f.rows.shown) FUZZ_EXPECT(slot < Table.count);
    for (uint32_t slot : f.selection) FUZZ_EXPECT(slot < Table.count);
    for (uint32_t slot = 0; slot <= Table.count; ++slot) FUZZ_EXPECT(strnlen(Table.slots[slot], SlotSize) <= RecordLength);
    for (uint32_t slot = 0; slot < Table.count; ++slot)
        for (int c = 0; c < TableColumnCount; ++c) CellText(Table, slot, static_cast<TableColumn>(c));
}

std::string TextFrom(const uint8_t* bytes, size_t n) { return std::string(reinterpret_cast<const char*>(bytes), n); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t commands = std::min<size_t>(data[0], size - 1);
    const uint8_t* c = data + 1;
    TestBackend& ui = FuzzBackend();
    ui.messages.clear();
    ui.memo.clear();
    FillTable(c + commands, size - 1 - commands);

    TForm3 form;
    PrepareTableWindow(form, Table, "fuzz.tov");
    const char* const percents[] = {"10", "-5", "2,5", "-100", "-150", "10000", "999999.99", "x"};
    const char* const steps[] = {"0.01", "0.10", "1.00", "10.00"};
    for (size_t i = 0; i + 3 < commands; i += 4) {
        const uint8_t op = c[i], a = c[i + 1];
        const uint32_t slot = Table.count ? a % Table.count : 0;
        switch (op % 12) {
        case 0: TableFind(form, TextFrom(c + i + 2, a % 3)); break;
        case 1: TableFilter(form, static_cast<RowFilter>(a % 3)); break;
        case 2: TableSort(form, static_cast<TableColumn>(a % TableColumnCount)); break;
        case 3: if (Table.count) TableSelectOnly(form, slot); break;
        case 4: TableSelectShown(form); break;
        case 5:
            if (Table.count)
                TableEditCell(form, slot, static_cast<TableColumn>(c[i + 2] % TableColumnCount), TextFrom(c + i + 3, a % 2));
            break;
        case 6: TableAddRow(form, a % 2 ? std::string() : std::to_string(a * 7919u)); break;
        case 7: TableMarkSelected(form, a & 1); break;
        case 8: TableReprice(form, percents[a % 8], steps[c[i + 2] % 4]); break;
        case 9: TableUndo(form); break;
        case 10: TableRedo(form); break;
        case 11: TableCheck(form); TableSetClearFlag(form, a & 1); break;
        }
        CheckInvariants(form);
    }
    // Undoing everything gives the table back as it was filled.
    while (TableUndo(form)) {
    }
    std::vector<char> before(UsedSlots * SlotSize);
    std::memcpy(before.data(), Table.slots, before.size());
    FillTable(c + commands, size - 1 - commands);
    FUZZ_EXPECT(std::memcmp(before.data(), Table.slots, before.size()) == 0);
    return 0;
}
