// The commands of the product table window over the table it shows.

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

// Keeps a change just made in the history and shows it.
void Record(TForm3& form, TableChange&& change) {
    form.history.Push(std::move(change));
    if (form.view) form.view->TableChanged(form.history.changes.back());
}

// Applies a change whose after-bytes are set, brings the findings up to
// date with it, and records it.
void Commit(TForm3& form, TableChange&& change) {
    ApplyChange(form.Table(), change, true);
    RecheckChange(form.Table(), change, form.findings);
    Record(form, std::move(change));
}

// The rows shown and the selection after the number of records changed.
void FollowCount(TForm3& f, uint32_t before, uint32_t after) {
    if (after > before) {
        for (uint32_t slot = before; slot < after; ++slot) AppendRow(f.rows, slot);
        return;
    }
    for (uint32_t slot = after; slot < before; ++slot) {
        RemoveRow(f.rows, slot);
        std::erase(f.selection, slot);
    }
}

// Applies a change from the history backwards or forwards and shows the
// table anew.
void Replay(TForm3& form, const TableChange& change, bool forward) {
    ApplyChange(form.Table(), change, forward);
    if (forward)
        FollowCount(form, change.countBefore, change.countAfter);
    else
        FollowCount(form, change.countAfter, change.countBefore);
    RecheckChange(form.Table(), change, form.findings);
    if (form.view) form.view->TableUpdated();
}

// The first row added since the window opened that is not marked deleted
// and has a code of zeros only (as Add leaves it), or -1.
int64_t AddedRowWithoutCode(const TForm3& form) {
    const ProductTable& table = form.Table();
    for (uint32_t slot = form.loadedCount; slot < table.count; ++slot) {
        const char* code = table.slots[slot] + CodeField.offset;
        if (!SlotDeleted(table, slot) && std::all_of(code, code + CodeField.width, [](char c) { return c == '0'; }))
            return slot;
    }
    return -1;
}

}  // namespace

// ---- Rows shown and selection --------------------------------------------------

void TableFind(TForm3& form, std::string text) { FindRows(form.rows, form.Table(), std::move(text), form.findings); }

void TableFilter(TForm3& form, RowFilter filter) { FilterRows(form.rows, form.Table(), filter, form.findings); }

void TableSort(TForm3& form, TableColumn column) {
    const TableRows& rows = form.rows;
    TableSortBy(form, column, rows.sortColumn == column && !rows.descending);
}

void TableSortBy(TForm3& form, TableColumn column, bool descending) {
    SortRows(form.rows, form.Table(), column, descending, form.findings);
}

void TableSelectOnly(TForm3& form, uint32_t slot) { form.selection.assign(1, slot); }

void TableSelectShown(TForm3& form) { form.selection = form.rows.shown; }

void TableReveal(TForm3& form, uint32_t slot) {
    if (ShownIndex(form.rows, slot) < 0) {
        TableFind(form, "");
        TableFilter(form, RowFilter::All);
    }
    TableSelectOnly(form, slot);
    if (form.view) form.view->TableUpdated();
}

// ---- Changes ----------------------------------------------------------------------

bool TableEditCell(TForm3& form, uint32_t slot, TableColumn column, const std::string& text) {
    EditorField field;
    if (!ColumnField(column, &field) || slot >= form.Table().count) return false;
    RecordFieldSet typed{};
    const char* refusal = AcceptEditorField(field, text, typed);
    if (!refusal) refusal = WriteCheckMessage(typed);
    if (refusal) {
        tk::ShowModalMessage(refusal);
        return false;
    }
    TableChange change = BeginChange(form.Table(), {0, SlotSize}, {slot});
    char line[SlotSize];
    std::memcpy(line, form.Table().slots[slot], SlotSize);
    // A line too short for the field is filled with blanks up to it, so the
    // field lands at its place; the rest of the line stays as it was.
    const size_t length = strnlen(line, RecordLength);
    std::memset(line + length, ' ', RecordLength - length);
    PackRecordField(line, field, typed);
    const FieldSpan span = PackedSpan(field);
    const size_t end = std::max<size_t>(length, span.offset + span.width);
    std::memset(line + end, 0, SlotSize - end);
    if (std::memcmp(line, form.Table().slots[slot], SlotSize) == 0) return true;
    change.after.assign(line, SlotSize);
    Commit(form, std::move(change));
    WarnOfKeysOfDeletedRecords(form.Table(), typed, slot);
    return true;
}

static void NotifyTableFull() {
    NotifyUser("Исчерпана длина буфера БД. Дальнейшее добавление записей в БД невозможно");
}

bool TableAddRow(TForm3& form, const std::string& barcode) {
    const uint32_t slot = form.Table().count;
    if (ProductTableFull(form.Table())) {
        NotifyTableFull();
        return false;
    }
    RecordFieldSet fields{};
    std::snprintf(fields.barcode, sizeof fields.barcode, "%s", barcode.c_str());
    TableChange change = BeginChange(form.Table(), {0, SlotSize}, {slot});
    char line[SlotSize];
    PackRecordInto(line, fields);
    change.after.assign(line, SlotSize);
    change.countAfter = slot + 1;
    // The row is in place and selected before the back-end shows the change.
    ApplyChange(form.Table(), change, true);
    FollowCount(form, slot, slot + 1);
    TableSelectOnly(form, slot);
    RecheckChange(form.Table(), change, form.findings);
    Record(form, std::move(change));
    return true;
}

bool TableMarkSelected(TForm3& form, bool deleted) {
    std::vector<uint32_t> slots;
    for (uint32_t slot : form.selection)
        if (SlotDeleted(form.Table(), slot) != deleted) slots.push_back(slot);
    if (slots.empty()) return false;
    std::sort(slots.begin(), slots.end());
    TableChange change = BeginChange(form.Table(), StatusField, std::move(slots));
    change.after.assign(change.slotIndices.size(), deleted ? StatusDeleted : StatusValid);
    Commit(form, std::move(change));
    return true;
}

void TableSetClearFlag(TForm3& form, bool set) {
    if (form.Table().clearCommand == set) return;
    // The clear command's line would make a full table's file one line too long.
    if (set && ProductTableFull(form.Table())) return NotifyTableFull();
    TableChange change = BeginChange(form.Table(), {0, 0}, {});
    change.flagAfter = set;
    Commit(form, std::move(change));
}

bool TableClearFlag(const TForm3& form) { return form.Table().clearCommand; }

bool TableReprice(TForm3& form, const std::string& percentText, const std::string& stepText) {
    RepricePlan plan = PlanReprice(form.Table(), form.selection, percentText, stepText);
    if (!plan.refusal.empty()) {
        tk::ShowModalMessage(plan.refusal);
        return false;
    }
    const size_t changed = plan.changed.size();
    if (changed > 0) {
        TableChange change = BeginChange(form.Table(), PriceField, std::move(plan.changed));
        change.after = std::move(plan.after);
        Commit(form, std::move(change));
    }
    char report[64];
    std::snprintf(report, sizeof report, "Изменено цен: %u", static_cast<unsigned>(changed));
    tk::ShowModalMessage(report);
    return changed > 0;
}

bool TableUndo(TForm3& form) {
    const TableChange* change = form.history.Undo();
    if (change) Replay(form, *change, false);
    return change != nullptr;
}

bool TableRedo(TForm3& form) {
    const TableChange* change = form.history.Redo();
    if (change) Replay(form, *change, true);
    return change != nullptr;
}

// ---- Check, save, close, scanner -------------------------------------------------

void TableCheck(TForm3& form) {
    CheckTable(form.Table(), form.findings);
    RefreshShown(form.rows, form.Table(), form.findings);
}

bool TableSave(TForm3& form) {
    // A row added in the window is written only with a code, as the record
    // window's Add takes none of zeros: the row is shown and the save refused.
    if (const int64_t slot = AddedRowWithoutCode(form); slot >= 0) {
        TableReveal(form, static_cast<uint32_t>(slot));
        tk::ShowModalMessage("Нулевое значение в поле 'Код'");
        return false;
    }
    LogLine("Сохранение внесенных изменений");
    // The lock moves to the file written, and a later save compares with it.
    if (SaveProductTable(form.Table(), form.path.c_str(), SaveVariant::Edit, form.lock) != OpSucceeded) return false;
    form.history.Clear();
    return true;
}

bool TableClose(TForm3& form) {
    if (form.Changed()) {
        const int answer = tk::AskUser("Сохранить изменения?", form.caption, tk::YesNoCancel);
        if (answer == tk::IdCancel) return false;
        if (answer == tk::IdYes && !TableSave(form)) return false;
        if (answer == tk::IdNo) {
            LogLine("Изменения не сохранены");
            form.discarded = true;
        }
    }
    form.closing = true;
    return true;
}

void TableBarcodeRead(TForm3& form, const std::string& barcode) {
    char key[16];
    RightAlignZeroFilled(barcode.c_str(), BarcodeField.width, key, sizeof key);
    for (uint32_t slot = 0; slot < form.Table().count; ++slot) {
        if (std::strncmp(form.Table().slots[slot] + BarcodeField.offset, key, BarcodeField.width) != 0) continue;
        TableReveal(form, slot);
        return;
    }
    char question[96];
    std::snprintf(question, sizeof question, "Штрих-код %s не найден. Добавить запись?", barcode.c_str());
    if (tk::AskUser(question, form.caption, tk::YesNo) != tk::IdYes) return;
    TableAddRow(form, barcode);
}

// ---- Price tags -------------------------------------------------------------------

bool TablePrintTags(const TForm3& form) {
    std::vector<uint32_t> tags;
    for (uint32_t slot : form.selection)
        if (!SlotDeleted(form.Table(), slot)) tags.push_back(slot);
    if (tags.empty()) {
        tk::ShowModalMessage("Не выбраны записи для ценников");
        return false;
    }
    std::string written;
    if (PrintPriceTags(form.Table(), tags.data(), static_cast<uint32_t>(tags.size()), &written) != OpSucceeded)
        return false;
    // The main window's memo is hidden behind this window: the confirmation shows here.
    char count[40];
    std::snprintf(count, sizeof count, "\rЦенников: %zu", tags.size());
    tk::ShowModalMessage(written + count);
    return true;
}
