#pragma once
// Which sheet column feeds which field of an import: the columns the header
// row's names fit, the columns a user chose by their header text, and the
// refusal when a needed field has no column or two columns fit one field.

#include <initializer_list>
#include <string>
#include <vector>

#include "convert/header_mapping.h"

// A user's choice: the column whose header text is `header` feeds `field`.
struct ColumnChoice {
    SheetField field;
    std::string header;  // Windows-1251
};

// The field of a name the user gives (an export header name, or another of
// the names the import knows it by), or -1.
int ChosenField(const std::string& name);

// The map of the header row: the chosen columns, and for each other field
// the one column its names fit. Logs and gives false when a chosen header is
// not in the row ("Нет столбца '%s'"), when two columns fit a field that no
// choice settles ("Столбцы '%s' и '%s' подходят для поля '%s'"), or when a
// field of `required` has no column ("Нет столбца '%s'").
bool MapChosenColumns(const SheetRow& header, const HeaderFit& fit, const std::vector<ColumnChoice>& choices,
                      std::initializer_list<SheetField> required, ColumnMap& map);

// The map the user settled in the column dialog. Logs and gives false when a
// field of `required` has no column ("Нет столбца '%s'").
bool MapSettledColumns(const ColumnMap& settled, std::initializer_list<SheetField> required, ColumnMap& map);
