#pragma once
// The column dialog of the spreadsheet import: which sheet column feeds
// which field, as the import found them, for the user to check and change
// before anything is read. Texts are Windows-1251.

#include <functional>
#include <string>
#include <vector>

namespace tk {

struct ColumnDialog {
    std::vector<std::string> fields;   // the fields' names, in the dialog's order
    std::vector<std::string> headers;  // the sheet's header texts, by column
    std::vector<int> chosen;           // by field: a column, or -1 for none
    // The first data rows as the sheet shows them, cells by column.
    std::vector<std::vector<std::string>> preview;
    // Why "Загрузить" cannot go on with the columns chosen (a field the
    // import needs has none), or empty when it can.
    std::function<std::string(const ColumnDialog&)> refusal;
};

// The sheet's name of a column: A to Z, then AA, AB, ...
std::string ColumnLetters(int column);

// The column a sheet's name gives (as ColumnLetters writes it), or -1.
int ColumnOfLetters(const std::string& letters);

}  // namespace tk
