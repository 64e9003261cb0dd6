/*
 * Fills the column dialog from a sheet preview, runs it and turns the user's choices back into a
 * ColumnMap. The dialog's lists leave the number out, so a place in them is the SheetField value
 * less FirstDialogField, and both directions must shift by it. Refusal goes to the dialog as a
 * callback and judges the choices it is given.
 */
#include "convert/import_columns.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "toolkit/services.h"

namespace {

// The dialog's fields: SheetField 1 on (the number is the export's own).
constexpr size_t FirstDialogField = static_cast<size_t>(SheetField::Deleted);

// Pads a short row with empty texts and drops cells past `columns`, so every list comes out
// equally long.
std::vector<std::string> CellTexts(const SheetRow& row, size_t columns) {
    std::vector<std::string> texts(columns);
    for (size_t i = 0; i < row.cells.size() && i < columns; ++i) texts[i] = row.cells[i].text;
    return texts;
}

// An empty text means no objection; a missing column is reported before a doubled one.
std::string Refusal(const tk::ColumnDialog& dialog, bool update) {
    char text[160];
    for (SheetField needed : {SheetField::Code, SheetField::Name, SheetField::Price}) {
        if (update && needed == SheetField::Name) continue;
        // Code is SheetField 3, so its place in the dialog's lists is 2.
        const size_t f = static_cast<size_t>(needed) - FirstDialogField;
        if (dialog.chosen[f] >= 0) continue;
        std::snprintf(text, sizeof text, "Не выбран столбец для поля '%s'", dialog.fields[f].c_str());
        return text;
    }
    // Fields without a column all hold -1, which must not count as a clash.
    for (size_t f = 0; f < dialog.chosen.size(); ++f)
        for (size_t g = f + 1; g < dialog.chosen.size(); ++g)
            if (dialog.chosen[f] >= 0 && dialog.chosen[f] == dialog.chosen[g]) {
                std::snprintf(text, sizeof text, "Столбец %s выбран для полей '%s' и '%s'",
                              tk::ColumnLetters(dialog.chosen[f]).c_str(), dialog.fields[f].c_str(),
                              dialog.fields[g].c_str());
                return text;
            }
    return {};
}

}  // namespace

bool AskImportColumns(const SheetPreview& preview, bool update, ColumnMap& map) {
    const ColumnMap found = preview.fit.Map();
    size_t columns = preview.header.cells.size();
    // A data row may be wider than the header; the widest row sets the count.
    for (const SheetRow& row : preview.rows) columns = std::max(columns, row.cells.size());
    tk::ColumnDialog dialog;
    dialog.headers = CellTexts(preview.header, columns);
    for (size_t f = FirstDialogField; f < SheetFieldCount; ++f) {
        dialog.fields.push_back(ExportHeader[f]);
        dialog.chosen.push_back(found.column[f]);
    }
    for (const SheetRow& row : preview.rows) dialog.preview.push_back(CellTexts(row, columns));
    dialog.refusal = [update](const tk::ColumnDialog& d) { return Refusal(d, update); };
    // On cancel `map` keeps what the caller had in it.
    if (!tk::RunColumnDialog(dialog)) return false;
    map = found;  // the number's column as found
    for (size_t f = FirstDialogField; f < SheetFieldCount; ++f) map.column[f] = dialog.chosen[f - FirstDialogField];
    return true;
}
