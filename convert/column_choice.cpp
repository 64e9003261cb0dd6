/*
 * Settles which sheet column feeds each import field, logging a message and giving false at the
 * first obstacle. MapChosenColumns starts from the columns the header names fit, lays the user's
 * choices over them, then refuses a field with two candidates and lastly a required field without
 * a column. MapSettledColumns takes a finished map and makes only that last test.
 */
#include "convert/column_choice.h"

#include "operation/log.h"

int ChosenField(const std::string& name) {
    const int field = FieldOfName(name);
    // Number cannot be chosen and gives -1, like an unknown name.
    return field == static_cast<int>(SheetField::Number) ? -1 : field;
}

// Applies the choices; false after the message when a header is missing.
static bool ApplyChoices(const SheetRow& header, const std::vector<ColumnChoice>& choices, ColumnMap& map,
                         std::array<bool, SheetFieldCount>& chosen) {
    for (const ColumnChoice& choice : choices) {
        int column = -1;
        // The first matching text cell wins when a header text occurs twice.
        for (size_t i = 0; i < header.cells.size() && column < 0; ++i)
            if (header.cells[i].kind == SheetCell::Kind::Text && SameHeader(header.cells[i].text, choice.header))
                column = static_cast<int>(i);
        if (column < 0) {
            LogLinef("Нет столбца '%s'", choice.header.c_str());
            return false;
        }
        // A column feeds one field: the one it was chosen for.
        for (int& other : map.column)
            if (other == column) other = -1;
        // Set after the clearing, which would otherwise wipe it; a later choice of the same column
        // takes it from an earlier one.
        map.column[static_cast<size_t>(choice.field)] = column;
        chosen[static_cast<size_t>(choice.field)] = true;
    }
    return true;
}

// The field's one missing column logged; false.
static bool Missing(const char* field) {
    LogLinef("Нет столбца '%s'", field);
    return false;
}

bool MapSettledColumns(const ColumnMap& settled, std::initializer_list<SheetField> required, ColumnMap& map) {
    map = settled;
    const char* missing = FirstMissingColumn(map, required);
    return !missing || Missing(missing);
}

bool MapChosenColumns(const SheetRow& header, const HeaderFit& fit, const std::vector<ColumnChoice>& choices,
                      std::initializer_list<SheetField> required, ColumnMap& map) {
    map = fit.Map();
    std::array<bool, SheetFieldCount> chosen{};
    if (!ApplyChoices(header, choices, map, chosen)) return false;
    for (size_t f = 0; f < SheetFieldCount; ++f) {
        const std::vector<int>& columns = fit.columns[f];
        // With columns 2 and 5 both fitting a field, only a choice naming that field avoids the
        // refusal; Number is exempt.
        if (chosen[f] || SheetField(f) == SheetField::Number || columns.size() < 2) continue;
        LogLinef("Столбцы '%s' и '%s' подходят для поля '%s'", header.cells[columns[0]].text.c_str(),
                 header.cells[columns[1]].text.c_str(), ExportHeader[f]);
        return false;
    }
    const char* missing = FirstMissingColumn(map, required);
    return !missing || Missing(missing);
}
