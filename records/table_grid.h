#pragma once
// The columns of the product table window and the text of each cell, read
// straight from the product table's slots: the window keeps no copy of a row.
// Fields are shown as the record editor shows them; a record of any broken
// shape shows what its line holds.

#include <cstdint>
#include <string>

#include "records/field_rules.h"

struct ProductTable;

enum class TableColumn : uint8_t { Number, Deleted, Barcode, Code, Name, Price, Dept, Taxes };
inline constexpr int TableColumnCount = 8;

// The column's title: "№", "Уд.", "Штрихкод", "Код", "Наименование", "Цена",
// "Отдел", "Налоги".
const char* ColumnTitle(TableColumn column);
// The widest text the column takes, in characters (40 for the name).
unsigned ColumnWidth(TableColumn column);

// The editor field a column edits; false for "№" and "Уд.", which are not
// edited in place.
bool ColumnField(TableColumn column, EditorField* field);

// True when the record of slot `slot` counts as deleted: any status but '7',
// as the lookup treats it.
bool SlotDeleted(const ProductTable& table, uint32_t slot);

// The text of one cell: the record number; "Да" for a deleted record, else
// empty; the code, barcode and department without leading zeros ("0" for
// none); the price as 123.45 (the stored text when it is no price); the name
// and the taxes as stored. Fields past the end of a short line are cut there.
std::string CellText(const ProductTable& table, uint32_t slot, TableColumn column);
