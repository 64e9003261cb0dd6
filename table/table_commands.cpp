// The commands of the product table window over the product table.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "convert/repricing_document.h"
#include "operation/log.h"
#include "productdb/field_values.h"
#include "productdb/load_save.h"
#include "productdb/product_table.h"
#include "records/deleted_keys.h"
#include "records/pack_record.h"
#include "table/form3.h"
#include "table/reprice_plan.h"
#include "table/table_recheck.h"
#include "textio/field_text.h"
#include "toolkit/services.h"

namespace {

// Hands a change made to the back-end's history, which shows it.
void Record(TableChange&& change) {
    if (Form3->record) Form3->record(std::move(change));
}

// Applies a change whose after-bytes are set, brings the findings up to
// date with it, and records it.
void Commit(TableChange&& change) {
    ApplyChange(change, true);
    RecheckChange(change, Form3->findings);
    Record(std::move(change));
}

// The rows shown and the selection after the number of records changed.
void FollowCount(uint32_t before, uint32_t after) {
    TForm3& f = *Form3;
    if (after > before) {
        for (uint32_t slot = before; slot < after; ++slot) AppendRow(f.rows, slot);
        return;
    }
    for (uint32_t slot = after; slot < before; ++slot) {
        RemoveRow(f.rows, slot);
        std::erase(f.selection, slot);
    }
}

// Selects the row alone and shows it, with every row shown when the search
// or the filter hides it.
void ShowRow(uint32_t slot) {
    if (ShownIndex(Form3->rows, slot) < 0) {
        FindRows(Form3->rows, "", Form3->findings);
        FilterRows(Form3->rows, RowFilter::All, Form3->findings);
    }
    TableSelectOnly(slot);
    tk::TableUpdated();
}

// The first row added since the window opened that is not marked deleted
// and has a code of zeros only (as Add leaves it), or -1.
int64_t AddedRowWithoutCode() {
    for (uint32_t slot = Form3->loadedCount; slot < Products.count; ++slot) {
        const char* code = Products.slots[slot] + CodeField.offset;
        if (!SlotDeleted(slot) && std::all_of(code, code + CodeField.width, [](char c) { return c == '0'; }))
            return slot;
    }
    return -1;
}

}  // namespace

// ---- Rows shown and selection --------------------------------------------------

void TableFind(std::string text) { FindRows(Form3->rows, std::move(text), Form3->findings); }

void TableFilter(RowFilter filter) { FilterRows(Form3->rows, filter, Form3->findings); }

void TableSort(TableColumn column) {
    const TableRows& rows = Form3->rows;
    TableSortBy(column, rows.sortColumn == column && !rows.descending);
}

void TableSortBy(TableColumn column, bool descending) {
    SortRows(Form3->rows, column, descending, Form3->findings);
}

void TableSelectOnly(uint32_t slot) { Form3->selection.assign(1, slot); }

void TableSelectShown() { Form3->selection = Form3->rows.shown; }

// ---- Changes ----------------------------------------------------------------------

bool TableEditCell(uint32_t slot, TableColumn column, const std::string& text) {
    EditorField field;
    if (!ColumnField(column, &field) || slot >= Products.count) return false;
    RecordFieldSet typed{};
    const char* refusal = AcceptEditorField(field, text, typed);
    if (!refusal) refusal = WriteCheckMessage(typed);
    if (refusal) {
        tk::ShowModalMessage(refusal);
        return false;
    }
    TableChange change = BeginChange("Правка ячейки", {0, SlotSize}, {slot});
    char line[SlotSize];
    std::memcpy(line, Products.slots[slot], SlotSize);
    // A line too short for the field is filled with blanks up to it, so the
    // field lands at its place; the rest of the line stays as it was.
    const size_t length = strnlen(line, RecordLength);
    std::memset(line + length, ' ', RecordLength - length);
    PackRecordField(line, field, typed);
    const FieldSpan span = PackedSpan(field);
    const size_t end = std::max<size_t>(length, span.offset + span.width);
    std::memset(line + end, 0, SlotSize - end);
    if (std::memcmp(line, Products.slots[slot], SlotSize) == 0) return true;
    change.after.assign(line, SlotSize);
    Commit(std::move(change));
    WarnOfKeysOfDeletedRecords(typed, slot);
    return true;
}

static void NotifyTableFull() {
    NotifyUser("Исчерпана длина буфера БД. Дальнейшее добавление записей в БД невозможно");
}

bool TableAddRow(const std::string& barcode) {
    const uint32_t slot = Products.count;
    if (ProductTableFull()) {
        NotifyTableFull();
        return false;
    }
    RecordFieldSet fields{};
    std::snprintf(fields.barcode, sizeof fields.barcode, "%s", barcode.c_str());
    TableChange change = BeginChange("Добавление записи", {0, SlotSize}, {slot});
    char line[SlotSize];
    PackRecordInto(line, fields);
    change.after.assign(line, SlotSize);
    change.countAfter = slot + 1;
    // The row is in place and selected before the back-end shows the change.
    ApplyChange(change, true);
    FollowCount(slot, slot + 1);
    TableSelectOnly(slot);
    RecheckChange(change, Form3->findings);
    Record(std::move(change));
    return true;
}

bool TableMarkSelected(bool deleted) {
    std::vector<uint32_t> slots;
    for (uint32_t slot : Form3->selection)
        if (SlotDeleted(slot) != deleted) slots.push_back(slot);
    if (slots.empty()) return false;
    std::sort(slots.begin(), slots.end());
    TableChange change = BeginChange(deleted ? "Удаление записей" : "Восстановление записей",
                                     StatusField, std::move(slots));
    change.after.assign(change.slotIndices.size(), deleted ? StatusDeleted : StatusValid);
    Commit(std::move(change));
    return true;
}

void TableSetClearFlag(bool set) {
    if (ClearOldDbFlag == set) return;
    // The clear command's line would make a full table's file one line too long.
    if (set && ProductTableFull()) return NotifyTableFull();
    TableChange change = BeginChange("Очистка старой БД", {0, 0}, {});
    change.flagAfter = set;
    Commit(std::move(change));
}

bool TableClearFlag() { return ClearOldDbFlag; }

bool TableReprice(const std::string& percentText, const std::string& stepText) {
    RepricePlan plan = PlanReprice(percentText, stepText);
    if (!plan.refusal.empty()) {
        tk::ShowModalMessage(plan.refusal);
        return false;
    }
    const size_t changed = plan.changed.size();
    if (changed > 0) {
        TableChange change = BeginChange("Изменение цен", PriceField, std::move(plan.changed));
        change.after = std::move(plan.after);
        Commit(std::move(change));
    }
    char report[64];
    std::snprintf(report, sizeof report, "Изменено цен: %u", static_cast<unsigned>(changed));
    tk::ShowModalMessage(report);
    return changed > 0;
}

void TableUndo(const TableChange& change) {
    ApplyChange(change, false);
    FollowCount(change.countAfter, change.countBefore);
    RecheckChange(change, Form3->findings);
}

void TableRedo(const TableChange& change) {
    ApplyChange(change, true);
    FollowCount(change.countBefore, change.countAfter);
    RecheckChange(change, Form3->findings);
}

// ---- Check, save, close, scanner -------------------------------------------------

void TableCheck() {
    CheckTable(Form3->findings);
    RefreshShown(Form3->rows, Form3->findings);
}

bool TableSave() {
    TForm3& f = *Form3;
    // A row added in the window is written only with a code, as the record
    // window's Add takes none of zeros: the row is shown and the save refused.
    if (const int64_t slot = AddedRowWithoutCode(); slot >= 0) {
        ShowRow(static_cast<uint32_t>(slot));
        tk::ShowModalMessage("Нулевое значение в поле 'Код'");
        return false;
    }
    LogLine("Сохранение внесенных изменений");
    // The lock moves to the file written, and a later save compares with it.
    return SaveProductTable(f.path.c_str(), SaveVariant::Edit, f.lock) == OpSucceeded;
}

bool TableClose(bool changed) {
    if (changed) {
        const int answer = tk::AskUser("Сохранить изменения?", Form3->caption, tk::YesNoCancel);
        if (answer == tk::IdCancel) return false;
        if (answer == tk::IdYes && !TableSave()) return false;
        if (answer == tk::IdNo) {
            LogLine("Изменения не сохранены");
            Form3->discarded = true;
        }
    }
    Form3->closing = true;
    return true;
}

void TableBarcodeRead(const std::string& barcode) {
    char key[16];
    RightAlignZeroFilled(barcode.c_str(), BarcodeField.width, key, sizeof key);
    for (uint32_t slot = 0; slot < Products.count; ++slot) {
        if (std::strncmp(Products.slots[slot] + BarcodeField.offset, key, BarcodeField.width) != 0) continue;
        ShowRow(slot);
        return;
    }
    char question[96];
    std::snprintf(question, sizeof question, "Штрих-код %s не найден. Добавить запись?", barcode.c_str());
    if (tk::AskUser(question, Form3->caption, tk::YesNo) != tk::IdYes) return;
    if (TableAddRow(barcode)) tk::TableUpdated();
}

// ---- Price tags -------------------------------------------------------------------

bool TablePrintTags() {
    std::vector<uint32_t> tags;
    for (uint32_t slot : Form3->selection)
        if (!SlotDeleted(slot)) tags.push_back(slot);
    if (tags.empty()) {
        tk::ShowModalMessage("Не выбраны записи для ценников");
        return false;
    }
    std::string written;
    if (PrintPriceTags(Products, tags.data(), static_cast<uint32_t>(tags.size()), &written) != OpSucceeded)
        return false;
    // The main window's memo is hidden behind this window: the confirmation shows here.
    char count[40];
    std::snprintf(count, sizeof count, "\rЦенников: %zu", tags.size());
    tk::ShowModalMessage(written + count);
    return true;
}
