/*
 * Turns a sheet row into a packed record line by way of the texts the editor's fields would hold.
 * Cells become texts first, with defaults or the old record's values standing in for empty ones,
 * and the texts then pass the editor's rules and the write checks. A number that does not suit its
 * field is not rounded but spelled out for those rules to judge. Packing goes through the shared
 * RecordFields, so one row must be finished before the next is started.
 */
#include "editor/row_to_record.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "editor/field_rules.h"
#include "editor/pack_record.h"

namespace {

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\xA0";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The shortest text that reads back as the value (locale-independent).
std::string ShortestText(double value) {
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room.
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// A price with at most two decimals as "123.45"; any other value in its
// shortest form, which the price rule then refuses.
std::string PriceText(double value) {
    // 12.5 gives 1250 and "12.50"; 0.125 gives 12.5, which is half a unit from its rounded 13, so
    // it stays "0.125". The small tolerance absorbs binary error, as decimals like 0.29 have no
    // exact double.
    const double hundredths = std::round(value * 100);
    // Written so that NaN fails every test before the conversion.
    if (!(value >= 0 && hundredths < 1e12) || std::fabs(value * 100 - hundredths) > 1e-6)
        return ShortestText(value);
    const long long h = static_cast<long long>(hundredths);
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", h / 100, h % 100);
    return text;
}

// A whole number as its digits; any other value in its shortest form.
std::string WholeText(double value, int width) {
    // Below 1e15 a double holds whole numbers exactly and the cast fits. Printing digits matters
    // for long codes: 4600000000000 would be "4.6e+12" in shortest form.
    if (!(value >= 0 && value < 1e15) || value != std::floor(value)) return ShortestText(value);
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
    return text;
}

// The cell's text for the field, or `fallback` when the cell is empty.
std::string TextOr(const SheetRow& row, const ColumnMap& map, SheetField field, const char* fallback) {
    // Text cells other than names are trimmed first, so one holding only blanks takes the fallback
    // too, while a name of blanks counts as filled.
    std::string text = CellText(CellOf(row, map, field), field);
    return text.empty() ? fallback : text;
}

}  // namespace

std::string CellText(const SheetCell& cell, SheetField field) {
    if (cell.kind == SheetCell::Kind::Number) {
        if (field == SheetField::Price) return PriceText(cell.number);
        // Taxes get their leading zeros back, which a number cell cannot keep: 12 becomes "0012".
        return WholeText(cell.number, field == SheetField::Taxes ? 4 : 1);
    }
    return field == SheetField::Name ? cell.text : Trimmed(cell.text);
}

EditorTextSet NewRecordTexts(const SheetRow& row, const ColumnMap& map) {
    EditorTextSet t;
    t.name = TextOr(row, map, SheetField::Name, "");
    t.price = TextOr(row, map, SheetField::Price, "");
    t.code = TextOr(row, map, SheetField::Code, "");
    t.barcode = TextOr(row, map, SheetField::Barcode, "0");
    t.dept = TextOr(row, map, SheetField::Dept, "0");
    t.taxes = TextOr(row, map, SheetField::Taxes, "0000");
    return t;
}

// An empty cell keeps the old value, so a row can replace a field but not blank it.
EditorTextSet UpdatedRecordTexts(const RecordTexts& old, const SheetRow& row, const ColumnMap& map) {
    EditorTextSet t;
    t.name = TextOr(row, map, SheetField::Name, old.name.c_str());
    t.price = TextOr(row, map, SheetField::Price, old.price.c_str());
    t.code = TextOr(row, map, SheetField::Code, old.code.c_str());
    t.barcode = TextOr(row, map, SheetField::Barcode, old.barcode.c_str());
    t.dept = TextOr(row, map, SheetField::Dept, old.dept.c_str());
    t.taxes = TextOr(row, map, SheetField::Taxes, old.taxes.c_str());
    return t;
}

// An empty cell means not deleted. For an unknown word the result is false and `deleted` is left
// as it was.
bool ReadDeletedCell(const SheetCell& cell, bool& deleted) {
    const std::string text = FoldedText(Trimmed(cell.text));
    for (const char* yes : {"да", "yes", "1", "x", "true", "истина"})
        if (text == yes) return deleted = true;
    for (const char* no : {"", "нет", "no", "0", "false", "ложь"})
        if (text == no) return !(deleted = false);
    return false;
}

const char* PackRowRecord(const EditorTextSet& texts, bool deleted, char (&line)[SlotSize]) {
    if (const char* refusal = AcceptEditorFields(texts)) return refusal;
    if (const char* refusal = WriteCheckMessage()) return refusal;
    PackRecordInto(line);
    // Must follow the packing, which writes the valid status into every line. On a refusal `line`
    // is not touched.
    if (deleted) line[StatusField.offset] = StatusDeleted;
    return nullptr;
}
