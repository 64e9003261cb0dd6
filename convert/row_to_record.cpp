#include "convert/row_to_record.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "convert/price_text.h"
#include "records/field_rules.h"
#include "records/pack_record.h"

namespace {

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\xA0";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The shortest text that reads back as the value (locale-independent).
std::string ShortestText(double value) {
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// A number cell's digits as stored ("10.005"), or its value in plain
// decimals when stored with an exponent.
std::string NumberDigits(const SheetCell& cell) {
    if (cell.text.find_first_of("eE") == std::string::npos) return cell.text;
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, cell.number, std::chars_format::fixed);
    return result.ec == std::errc() ? std::string(text, result.ptr) : ShortestText(cell.number);
}

// Whether a price cell is read in the forms of a price (a boolean or a
// date is not, and the rule refuses it as shown).
bool ReadAsPrice(const SheetCell& cell) {
    return cell.kind == SheetCell::Kind::Number || cell.kind == SheetCell::Kind::Text;
}

// A price cell's text as written, and as the price rule gets it.
struct PriceCell {
    std::string written;
    PriceReading reading;
};
PriceCell ReadPriceCell(const SheetCell& cell) {
    PriceCell price;
    if (cell.kind == SheetCell::Kind::Number) price.written = NumberDigits(cell);
    else if (cell.utf8.empty()) price.written = cell.text;
    else if (!PriceTextFromUtf8(cell.utf8, price.written)) return price;
    price.written = Trimmed(price.written);
    price.reading = ReadPriceText(price.written);
    return price;
}

// A whole number as its digits; any other value in its shortest form.
std::string WholeText(double value, int width) {
    if (!(value >= 0 && value < 1e15) || value != std::floor(value)) return ShortestText(value);
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
    return text;
}

// The cell's text for the field, or `fallback` when the cell is empty; a
// price rounded to kopecks or a name cut to 40 characters adds its warning.
std::string TextOr(const SheetRow& row, const ColumnMap& map, SheetField field, const char* fallback,
                   RowWarnings& warnings) {
    const SheetCell& cell = CellOf(row, map, field);
    if (field == SheetField::Price && ReadAsPrice(cell)) {
        const PriceCell price = ReadPriceCell(cell);
        if (price.reading.rounded)
            warnings.push_back("Цена " + price.written + " округлена до " + price.reading.text);
        if (price.reading.read) return price.reading.text;
    }
    std::string text = CellText(cell, field);
    if (field == SheetField::Name && text.size() > NameField.width &&
        text.find_first_not_of(' ', NameField.width) != std::string::npos)
        warnings.push_back("Наименование сокращено до 40 символов: " + text.substr(0, NameField.width));
    return text.empty() ? fallback : text;
}

}  // namespace

const char* ReadCellsFault(const SheetRow& row, const ColumnMap& map) {
    for (size_t f = 0; f < SheetFieldCount; ++f) {
        const SheetCell& cell = CellOf(row, map, SheetField(f));
        if (cell.utf8.empty()) continue;
        if (SheetField(f) == SheetField::Price && ReadPriceCell(cell).reading.read) continue;
        return "Символ, которого нет в кодировке Windows-1251";
    }
    return nullptr;
}

std::string CellText(const SheetCell& cell, SheetField field) {
    if (field == SheetField::Price && ReadAsPrice(cell)) {
        const PriceCell price = ReadPriceCell(cell);
        return price.reading.read ? price.reading.text : price.written;
    }
    if (cell.kind == SheetCell::Kind::Number) return WholeText(cell.number, field == SheetField::Taxes ? 4 : 1);
    if (field == SheetField::Taxes) return FilledTaxes(Trimmed(cell.text));
    return field == SheetField::Name ? cell.text : Trimmed(cell.text);
}

EditorTextSet NewRecordTexts(const SheetRow& row, const ColumnMap& map, RowWarnings& w) {
    EditorTextSet t;
    t.name = TextOr(row, map, SheetField::Name, "", w);
    t.price = TextOr(row, map, SheetField::Price, "", w);
    t.code = TextOr(row, map, SheetField::Code, "", w);
    t.barcode = TextOr(row, map, SheetField::Barcode, "0", w);
    t.dept = TextOr(row, map, SheetField::Dept, "0", w);
    t.taxes = TextOr(row, map, SheetField::Taxes, "0000", w);
    return t;
}

EditorTextSet UpdatedRecordTexts(const RecordTexts& old, const SheetRow& row, const ColumnMap& map,
                                 RowWarnings& w) {
    EditorTextSet t;
    t.name = TextOr(row, map, SheetField::Name, old.name.c_str(), w);
    t.price = TextOr(row, map, SheetField::Price, old.price.c_str(), w);
    t.code = TextOr(row, map, SheetField::Code, old.code.c_str(), w);
    t.barcode = TextOr(row, map, SheetField::Barcode, old.barcode.c_str(), w);
    t.dept = TextOr(row, map, SheetField::Dept, old.dept.c_str(), w);
    t.taxes = TextOr(row, map, SheetField::Taxes, old.taxes.c_str(), w);
    return t;
}

bool ReadDeletedCell(const SheetCell& cell, bool& deleted) {
    const std::string text = FoldedText(Trimmed(cell.text));
    for (const char* yes : {"да", "yes", "1", "x", "true", "истина"})
        if (text == yes) return deleted = true;
    for (const char* no : {"", "нет", "no", "0", "false", "ложь"})
        if (text == no) return !(deleted = false);
    return false;
}

const char* PackRowRecord(const EditorTextSet& texts, bool deleted, bool newRecord, char (&line)[SlotSize]) {
    RecordFieldSet fields{};
    if (const char* refusal = AcceptEditorFields(texts, fields)) return refusal;
    // The field rules take a short code such as "0", which packs as zeros.
    if (texts.code.find_first_not_of('0') == std::string::npos) return "Нулевое значение в поле 'Код'";
    if (newRecord && texts.name.find_first_not_of(" \t\xA0") == std::string::npos) return "Пустое наименование";
    PackRecordInto(line, fields);
    if (deleted) line[StatusField.offset] = StatusDeleted;
    return nullptr;
}
