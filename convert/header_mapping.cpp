#include "convert/header_mapping.h"

#include "textio/letter_case.h"

// The names each field is known by, beside the export's own header.
static const std::array<std::vector<const char*>, SheetFieldCount> Names = {{
    {"Номер", "№"},
    {"Удалена", "Удалено", "Deleted"},
    {"Штрихкод", "Штрих-код", "ШК", "EAN", "Barcode"},
    {"Код", "Артикул", "PLU", "Code", "Код товара"},
    {"Наименование", "Название", "Товар", "Name", "Наименование товара"},
    {"Цена", "Розничная цена", "Price"},
    {"Отдел", "Секция", "Department"},
    {"Налоги", "Taxes"},
}};

const std::vector<const char*>& FieldNames(SheetField field) {
    return Names[static_cast<size_t>(field)];
}

std::string FoldedText(const std::string& text) {
    std::string folded;
    for (char c : text) {
        const char lower = LowerCp1251(c);
        folded.push_back(lower == '\xB8' ? '\xE5' : lower);  // ё read as е
    }
    return folded;
}

// The text folded, without blanks (space, tab, no-break space).
static std::string NameKey(const std::string& text) {
    std::string key = FoldedText(text);
    std::erase_if(key, [](char c) { return c == ' ' || c == '\t' || c == '\xA0'; });
    return key;
}

int MatchHeader(const std::string& header) {
    const std::string key = NameKey(header);
    if (key.empty()) return -1;
    for (size_t f = 0; f < SheetFieldCount; ++f)
        for (const char* name : Names[f])
            if (NameKey(name) == key) return static_cast<int>(f);
    return -1;
}

ColumnMap MapHeaderRow(const SheetRow& header) {
    ColumnMap map;
    map.column.fill(-1);
    for (size_t i = 0; i < header.cells.size(); ++i) {
        const int field = MatchHeader(header.cells[i].text);
        if (field >= 0 && map.column[field] < 0) map.column[field] = static_cast<int>(i);
    }
    return map;
}

const char* FirstMissingColumn(const ColumnMap& map, std::initializer_list<SheetField> required) {
    for (SheetField f : required)
        if (!map.Has(f)) return ExportHeader[static_cast<size_t>(f)];
    return nullptr;
}

const SheetCell& CellOf(const SheetRow& row, const ColumnMap& map, SheetField field) {
    static const SheetCell empty;
    const int column = map[field];
    if (column < 0 || static_cast<size_t>(column) >= row.cells.size()) return empty;
    return row.cells[column];
}
