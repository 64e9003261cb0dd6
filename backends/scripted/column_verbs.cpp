// The scenario verbs of the column dialog of the spreadsheet import.

#include "backends/scripted/scenario.h"
#include "textio/cp1251.h"
#include "toolkit/column_dialog.h"

namespace scenario {

bool ParseColumnAction(const std::vector<std::string>& w, Action& a, std::string& error) {
    const std::string& verb = w[0];
    if (verb == "press" && w.size() == 2 && w[1] == "ok") {
        a.verb = Verb::Press;
        a.target = Target::Answer;
        a.name = w[1];
        return true;
    }
    if (verb != "column") return false;
    a.verb = Verb::Column;
    a.target = Target::Answer;
    if (w.size() != 3) {
        error = "'column' takes 2 arguments";
        return true;
    }
    // The field's name is checked against the dialog's fields when it shows.
    if (!Utf8ToCp1251(w[1], a.text)) {
        error = "there is no field '" + w[1] + "'";
        return true;
    }
    a.number = w[2] == "-" ? -1 : tk::ColumnOfLetters(w[2]);
    if (w[2] != "-" && a.number < 0) error = "'" + w[2] + "' is no sheet column (A, B, ... or -)";
    return true;
}

}  // namespace scenario
