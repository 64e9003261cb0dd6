/*
 * Carries out scenario actions on the product table window's state and prints what the window
 * holds as text lines. IsTableAction decides whether an action belongs here; PerformTableAction
 * then picks the window command by verb, with helpers for selecting, pressing and printing. Slots
 * count from 0 inside, while scenarios and printed rows count from 1. An action that can't be
 * taken goes to Refuse, which ends the process, so the code after such a check can rely on what
 * was checked.
 */
#include "backends/scripted/table_actions.h"

#include <algorithm>

#include "backends/scripted/control_words.h"
#include "backends/scripted/scripted_output.h"

namespace scripted {

namespace {

using scenario::Action;
using scenario::Verb;

constexpr size_t RowsShown = 20;  // rows a `show` prints

[[noreturn]] void Refuse(const Action& a, const std::string& why) {
    ScenarioFail(2, "line " + std::to_string(a.line) + ": " + a.source + ": " + why);
}

// Works on its own copy and cuts blanks at the end only. A text of nothing but blanks becomes
// empty, where the loop stops before calling back().
std::string WithoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string RowLine(const ProductTable& table, uint32_t slot) {
    auto cell = [&table, slot](TableColumn c) { return Quoted(CellText(table, slot, c)); };
    return "[row " + std::to_string(slot + 1) + "] deleted=" + (SlotDeleted(table, slot) ? "yes" : "no") +
           " barcode=" + cell(TableColumn::Barcode) + " code=" + cell(TableColumn::Code) +
           " name=" + Quoted(WithoutTrailingBlanks(CellText(table, slot, TableColumn::Name))) +
           " price=" + cell(TableColumn::Price) + " dept=" + cell(TableColumn::Dept) +
           " taxes=" + cell(TableColumn::Taxes);
}

void PrintLook(const TForm3& form) {
    PrintLine(TableLine(form));
    const std::vector<uint32_t>& shown = form.rows.shown;
    // Goes by the shown rows in their present order, so the filter decides what is printed. With
    // 35 rows shown the first 20 appear, while the line above still gives shown=35.
    for (size_t i = 0; i < shown.size() && i < RowsShown; ++i) PrintLine(RowLine(form.Table(), shown[i]));
}

void PrintFindings(const TForm3& form) {
    for (const TableFinding& f : form.findings.lines) PrintLine("[finding] " + Shown(f.text));
}

// The one selected row a cell edit goes to.
uint32_t TheSelectedRow(const Action& a, const TForm3& form) {
    // Refuses both an empty selection and one of several rows, so front() below always has a row
    // to return.
    if (form.selection.size() != 1) Refuse(a, "select one row first");
    return form.selection.front();
}

void Select(const Action& a, TForm3& form) {
    if (a.name == "shown") {
        TableSelectShown(form);
        return;
    }
    // Record 5 of the scenario is slot 4. The verb parser reports an error for numbers below 1, so
    // the subtraction doesn't wrap for a number it accepted.
    const uint32_t slot = static_cast<uint32_t>(a.number - 1);
    if (ShownIndex(form.rows, slot) < 0) Refuse(a, "record " + std::to_string(a.number) + " is not shown");
    TableSelectOnly(form, slot);
}

void Press(const Action& a, TForm3& form) {
    const std::string& b = a.name;
    if (b == "add") {
        TableAddRow(form, "");
    } else if (b == "delete" || b == "restore") {
        TableMarkSelected(form, b == "delete");
    } else if (b == "undo") {
        TableUndo(form);
    } else if (b == "redo") {
        TableRedo(form);
    } else if (b == "tags") {
        TablePrintTags(form);
    } else if (b == "check") {
        TableCheck(form);
        PrintFindings(form);
    } else if (b == "save") {
        TableSave(form);
    } else if (b == "close") {
        TableClose(form);
    } else {
        Refuse(a, "the product table window has no button '" + b + "'");
    }
}

}  // namespace

bool IsTableAction(const Action& a) {
    if (a.target == scenario::Target::Table) return true;
    // Actions marked for the table were accepted above, so this concerns only the verbs shared
    // with other windows: one marked `meanwhile` is not taken as the table's.
    if (a.meanwhile) return false;
    return a.verb == Verb::Show || a.verb == Verb::Flag || (a.verb == Verb::Press && IsSharedButton(a.name));
}

void PerformTableAction(const Action& a, TForm3& form) {
    switch (a.verb) {
    case Verb::Find: TableFind(form, a.text); return;
    // The number is the position of the word in its word list, so the order of the filter words
    // must match the values of RowFilter. The same holds for the column words and TableColumn.
    case Verb::Filter: TableFilter(form, static_cast<RowFilter>(a.number)); return;
    case Verb::Sort: TableSort(form, static_cast<TableColumn>(a.number)); return;
    case Verb::Select: Select(a, form); return;
    case Verb::Cell:
        // TheSelectedRow ends the run unless one row is selected, so no edit starts without a row.
        // The parser has already turned down unknown column words, for which WordIndex is
        // negative.
        TableEditCell(form, TheSelectedRow(a, form),
                      static_cast<TableColumn>(WordIndex(TableColumnWords, a.name)), a.text);
        return;
    case Verb::Flag: TableSetClearFlag(form, a.number != 0); return;
    case Verb::Reprice: TableReprice(form, a.text, a.name); return;
    case Verb::Press: Press(a, form); return;
    case Verb::Show: PrintLook(form); return;
    default: Refuse(a, "this is no action of the product table window");
    }
}

std::string TableLine(const TForm3& f) {
    return "[table] file=" + Quoted(f.path) + " rows=" + std::to_string(f.rows.order.size()) +
           " shown=" + std::to_string(f.rows.shown.size()) + " selected=" + std::to_string(f.selection.size()) +
           " changed=" + (f.Changed() ? "yes" : "no") +
           " findings=" + std::to_string(f.findings.lines.size());
}

}  // namespace scripted
