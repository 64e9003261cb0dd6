#pragma once
// The columns of the spreadsheet exchange: the export's header and the names
// the import knows each field by, matched without regard to letter case,
// blanks or the letter ё.

#include <array>
#include <initializer_list>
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

// The field whose names hold the header text, or -1: the text as it is, or
// without what follows a comma or an opening parenthesis ("Цена, руб.",
// "Отдел (секция)"), or without a last word that ends in a period (a unit,
// "Цена руб.").
int MatchHeader(const std::string& header);

// The field an export header name or another of its names stands for
// (matched as header texts are), or -1.
int FieldOfName(const std::string& name);

// Whether the header text is the text (as header texts are matched).
bool SameHeader(const std::string& header, const std::string& text);

// The rows at the top of a sheet the header is looked for in.
inline constexpr uint32_t HeaderSearchRows = 30;

// The columns of a header row that fit each field, in column order.
struct HeaderFit {
    std::array<std::vector<int>, SheetFieldCount> columns;
    // Whether the row is a header: at least two cells fit a field, and one of
    // them fits the code or the name.
    bool IsHeader() const;
    // The column of each field that exactly one column fits, -1 elsewhere.
    ColumnMap Map() const;
};
HeaderFit FitHeaderRow(const SheetRow& header);

// The first of `required` that `map` lacks, or nullptr when none is missing.
// The name given is the export's header name of that field.
const char* FirstMissingColumn(const ColumnMap& map, std::initializer_list<SheetField> required);

// The cell of `field` in `row`; an empty cell when the row or the map has none.
const SheetCell& CellOf(const SheetRow& row, const ColumnMap& map, SheetField field);
