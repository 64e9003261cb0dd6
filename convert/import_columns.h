#pragma once
// The column dialog before a spreadsheet import in the window: the fields
// of the export header but the number, each with the column the header
// row's names give it (none where no column or two columns fit), the first
// data rows, and the user's word on it.

#include "convert/header_mapping.h"
#include "convert/sheet_preview.h"

// Shows the dialog for the previewed table. True with `map` as the user
// settled it; false when the user cancelled. "Загрузить" is refused while a
// field the import needs (the code, the name for a new file, the price) has
// no column, or while one column is chosen for two fields.
bool AskImportColumns(const SheetPreview& preview, bool update, ColumnMap& map);
