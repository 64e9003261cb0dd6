#include "backends/scripted/table_actions.h"

#include <algorithm>

#include "backends/scripted/control_words.h"
#include "backends/scripted/scripted_output.h"
#include "table/form3.h"

namespace scripted {

namespace {

using scenario::Action;
using scenario::Verb;

constexpr size_t RowsShown = 20;  // rows a `show` prints

[[noreturn]] void Refuse(const Action& a, const std::string& why) {
    ScenarioFail(2, "line " + std::to_string(a.line) + ": " + a.source + ": " + why);
}

std::string WithoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string RowLine(uint32_t slot) {
    auto cell = [slot](TableColumn c) { return Quoted(CellText(slot, c)); };
    return "[row " + std::to_string(slot + 1) + "] deleted=" + (SlotDeleted(slot) ? "yes" : "no") +
           " barcode=" + cell(TableColumn::Barcode) + " code=" + cell(TableColumn::Code) +
           " name=" + Quoted(WithoutTrailingBlanks(CellText(slot, TableColumn::Name))) +
           " price=" + cell(TableColumn::Price) + " dept=" + cell(TableColumn::Dept) +
           " taxes=" + cell(TableColumn::Taxes);
}

void PrintLook(const ChangeHistory& history) {
    PrintLine(TableLine(history));
    const std::vector<uint32_t>& shown = Form3->rows.shown;
    for (size_t i = 0; i < shown.size() && i < RowsShown; ++i) PrintLine(RowLine(shown[i]));
}

void PrintFindings() {
    for (const TableFinding& f : Form3->findings.lines) PrintLine("[finding] " + Shown(f.text));
}

// The one selected row a cell edit goes to.
uint32_t TheSelectedRow(const Action& a) {
    if (Form3->selection.size() != 1) Refuse(a, "select one row first");
    return Form3->selection.front();
}

void Select(const Action& a) {
    if (a.name == "shown") {
        TableSelectShown();
        return;
    }
    const uint32_t slot = static_cast<uint32_t>(a.number - 1);
    if (ShownIndex(Form3->rows, slot) < 0) Refuse(a, "record " + std::to_string(a.number) + " is not shown");
    TableSelectOnly(slot);
}

void Press(const Action& a, ChangeHistory& history) {
    const std::string& b = a.name;
    if (b == "add") {
        TableAddRow("");
    } else if (b == "delete" || b == "restore") {
        TableMarkSelected(b == "delete");
    } else if (b == "undo") {
        if (const TableChange* c = history.Undo()) TableUndo(*c);
    } else if (b == "redo") {
        if (const TableChange* c = history.Redo()) TableRedo(*c);
    } else if (b == "tags") {
        TablePrintTags();
    } else if (b == "check") {
        TableCheck();
        PrintFindings();
    } else if (b == "save") {
        if (TableSave()) history.Clear();
    } else if (b == "close") {
        TableClose(history.Changed());
    } else {
        Refuse(a, "the product table window has no button '" + b + "'");
    }
}

}  // namespace

bool IsTableAction(const Action& a) {
    if (a.target == scenario::Target::Table) return true;
    if (a.meanwhile) return false;
    return a.verb == Verb::Show || a.verb == Verb::Flag || (a.verb == Verb::Press && IsSharedButton(a.name));
}

void PerformTableAction(const Action& a, ChangeHistory& history) {
    switch (a.verb) {
    case Verb::Find: TableFind(a.text); return;
    case Verb::Filter: TableFilter(static_cast<RowFilter>(a.number)); return;
    case Verb::Sort: TableSort(static_cast<TableColumn>(a.number)); return;
    case Verb::Select: Select(a); return;
    case Verb::Cell:
        TableEditCell(TheSelectedRow(a),
                      static_cast<TableColumn>(WordIndex(TableColumnWords, a.name)), a.text);
        return;
    case Verb::Flag: TableSetClearFlag(a.number != 0); return;
    case Verb::Reprice: TableReprice(a.text, a.name); return;
    case Verb::Press: Press(a, history); return;
    case Verb::Show: PrintLook(history); return;
    default: Refuse(a, "this is no action of the product table window");
    }
}

std::string TableLine(const ChangeHistory& history) {
    const TForm3& f = *Form3;
    return "[table] file=" + Quoted(f.path) + " rows=" + std::to_string(f.rows.order.size()) +
           " shown=" + std::to_string(f.rows.shown.size()) + " selected=" + std::to_string(f.selection.size()) +
           " changed=" + (history.Changed() ? "yes" : "no") +
           " findings=" + std::to_string(f.findings.lines.size());
}

}  // namespace scripted
