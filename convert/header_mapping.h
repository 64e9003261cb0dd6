#pragma once
// The columns of the spreadsheet exchange: the export's header and the names
// the import knows each field by, matched without regard to letter case,
// blanks or the letter ё.

#include <array>
#include <string>
#include <vector>

#include "convert/sheet_row.h"

enum class SheetField { Number, Deleted, Barcode, Code, Name, Price, Dept, Taxes };
inline constexpr size_t SheetFieldCount = 8;

// The export's header row, in the order of SheetField.
inline constexpr std::array<const char*, SheetFieldCount> ExportHeader = {
    "Номер", "Удалена", "Штрихкод", "Код", "Наименование", "Цена", "Отдел", "Налоги"};

// The column of each field in a sheet, -1 where the sheet has none.
struct ColumnMap {
    std::array<int, SheetFieldCount> column;
    int operator[](SheetField f) const { return column[static_cast<size_t>(f)]; }
    bool Has(SheetField f) const { return (*this)[f] >= 0; }
};

// A Windows-1251 text in lower case (textio/letter_case.h), with ё as е: how
// header names and yes/no words are compared.
std::string FoldedText(const std::string& text);

// The names of a field the import takes as its header (Windows-1251).
const std::vector<const char*>& FieldNames(SheetField field);

// The field whose names hold the header text, or -1.
int MatchHeader(const std::string& header);

// Maps the header row: the first column of each field's names wins; other
// columns are ignored.
ColumnMap MapHeaderRow(const SheetRow& header);

// The first of `required` that `map` lacks, or nullptr when none is missing.
// The name given is the export's header name of that field.
const char* FirstMissingColumn(const ColumnMap& map, std::initializer_list<SheetField> required);

// The cell of `field` in `row`; an empty cell when the row or the map has none.
const SheetCell& CellOf(const SheetRow& row, const ColumnMap& map, SheetField field);
