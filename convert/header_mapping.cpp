#include "convert/header_mapping.h"

#include "textio/letter_case.h"

// The names each field is known by, beside the export's own header.
static const std::array<std::vector<const char*>, SheetFieldCount> Names = {{
    {"Номер", "№"},
    {"Удалена", "Удалено", "Deleted"},
    {"Штрихкод", "Штрих-код", "Штрих код", "ШК", "EAN", "Barcode"},
    {"Код", "Артикул", "PLU", "Code", "Код товара"},
    {"Наименование", "Название", "Товар", "Name", "Наименование товара"},
    {"Цена", "Розничная цена", "Цена продажи", "Цена розничная", "Розн. цена", "Price"},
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

// The field of a name key, or -1.
static int FieldOfKey(const std::string& key) {
    if (key.empty()) return -1;
    for (size_t f = 0; f < SheetFieldCount; ++f)
        for (const char* name : Names[f])
            if (NameKey(name) == key) return static_cast<int>(f);
    return -1;
}

int FieldOfName(const std::string& name) { return FieldOfKey(NameKey(name)); }

bool SameHeader(const std::string& header, const std::string& text) { return NameKey(header) == NameKey(text); }

int MatchHeader(const std::string& header) {
    if (const int field = FieldOfName(header); field >= 0) return field;
    const size_t cut = header.find_first_of(",(");
    if (cut != std::string::npos) return FieldOfName(header.substr(0, cut));
    // A unit ending in a period after the name: "Цена руб."
    const size_t end = header.find_last_not_of(" \t\xA0");
    if (end == std::string::npos || header[end] != '.') return -1;
    const size_t blank = header.find_last_of(" \t\xA0", end);
    return blank == std::string::npos ? -1 : FieldOfName(header.substr(0, blank));
}

HeaderFit FitHeaderRow(const SheetRow& header) {
    HeaderFit fit;
    for (size_t i = 0; i < header.cells.size(); ++i) {
        if (header.cells[i].kind != SheetCell::Kind::Text) continue;
        const int field = MatchHeader(header.cells[i].text);
        if (field >= 0) fit.columns[field].push_back(static_cast<int>(i));
    }
    return fit;
}

bool HeaderFit::IsHeader() const {
    size_t fitting = 0;
    for (const auto& c : columns) fitting += c.size();
    return fitting >= 2 && (!columns[size_t(SheetField::Code)].empty() || !columns[size_t(SheetField::Name)].empty());
}

ColumnMap HeaderFit::Map() const {
    ColumnMap map;
    for (size_t f = 0; f < SheetFieldCount; ++f) map.column[f] = columns[f].size() == 1 ? columns[f][0] : -1;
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
