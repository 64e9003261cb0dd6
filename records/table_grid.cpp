/*
 * Gives the record table its columns and cell texts, read straight from the ProductTable slots at
 * each call. Columns holds title, width and line field for each TableColumn, and the functions
 * reach it through Info. CellText then decides whether a field is shown as stored or in the
 * editor's form.
 */
#include "records/table_grid.h"

#include <cstring>

#include "productdb/field_values.h"
#include "productdb/product_table.h"
#include "textio/digits.h"
#include "textio/field_text.h"

namespace {

struct ColumnInfo {
    const char* title;
    unsigned width;
    FieldSpan field;
};

// Indexed by the value of TableColumn, so the rows must keep the enumerators' order. The number
// column has no field in the line, hence the empty span. Price is 11 wide for its ten digits and
// the point.
constexpr ColumnInfo Columns[TableColumnCount] = {
    {"№", 5, {0, 0}},
    {"Уд.", 2, StatusField},
    {"Штрихкод", 13, BarcodeField},
    {"Код", 8, CodeField},
    {"Наименование", 40, NameField},
    {"Цена", 11, PriceField},
    {"Отдел", 2, DeptField},
    {"Налоги", 4, TaxesField},
};

const ColumnInfo& Info(TableColumn column) { return Columns[static_cast<int>(column)]; }

// The field's bytes as the slot holds them, cut at the end of the line.
std::string StoredField(const ProductTable& table, uint32_t slot, FieldSpan field) {
    return std::string(FieldWithin(table.slots[slot], field));
}

}  // namespace

const char* ColumnTitle(TableColumn column) { return Info(column).title; }

unsigned ColumnWidth(TableColumn column) { return Info(column).width; }

// Returns false for the number and the deletion mark, which have no editor field, and leaves
// *field unset.
bool ColumnField(TableColumn column, EditorField* field) {
    switch (column) {
    case TableColumn::Barcode: *field = EditorField::Barcode; return true;
    case TableColumn::Code: *field = EditorField::Code; return true;
    case TableColumn::Name: *field = EditorField::Name; return true;
    case TableColumn::Price: *field = EditorField::Price; return true;
    case TableColumn::Dept: *field = EditorField::Dept; return true;
    case TableColumn::Taxes: *field = EditorField::Taxes; return true;
    case TableColumn::Number:
    case TableColumn::Deleted: break;
    }
    return false;
}

bool SlotDeleted(const ProductTable& table, uint32_t slot) {
    // Any status other than valid counts as deleted here, not just StatusDeleted.
    return table.slots[slot][StatusField.offset] != StatusValid;
}

std::string CellText(const ProductTable& table, uint32_t slot, TableColumn column) {
    switch (column) {
    case TableColumn::Number: return std::to_string(slot + 1);
    case TableColumn::Deleted: return SlotDeleted(table, slot) ? "Да" : "";
    // Taxes keep their zeros because position carries meaning: "0120" without the first zero would
    // move each tax by one place.
    case TableColumn::Name:
    case TableColumn::Taxes: return StoredField(table, slot, Info(column).field);
    case TableColumn::Barcode:
    case TableColumn::Code:
    case TableColumn::Price:
    case TableColumn::Dept: break;
    }
    // A digit field is shown the editor's way only when it is whole; any
    // other content shows as stored, so a fault is seen as it is.
    const FieldSpan field = Info(column).field;
    const std::string stored = StoredField(table, slot, field);
    // A line that ends inside the field gives a shorter text, which is returned unchanged. Past
    // this test at most 13 digits remain, so shown has room for them and the terminator.
    if (stored.size() != field.width || !AllDigits(stored)) return stored;
    char shown[24];
    if (column == TableColumn::Price) {
        FormatPriceText(stored.c_str(), shown);
        return shown;
    }
    std::memcpy(shown, stored.c_str(), stored.size() + 1);
    // Code 00000123 is shown as 123.
    StripLeadingZeros(shown, '0');
    return shown;
}
