#include "backends/scripted/scripted_backend.h"

#include "app/form1.h"
#include "backends/scripted/scripted_output.h"
#include "backends/scripted/table_actions.h"
#include "backends/scripted/user_actions.h"
#include "editor/editor_exchange.h"
#include "table/form3.h"

using scenario::Action;
using scenario::Target;
using scenario::Verb;
using scripted::PrintLine;
using scripted::Quoted;
using scripted::ScenarioFail;
using scripted::Shown;

namespace {

std::string LineOf(const Action& a) { return "line " + std::to_string(a.line) + ": " + a.source; }

}  // namespace

ScriptedBackend::ScriptedBackend(scenario::Scenario script) : script(std::move(script)) {
    SetEditorView(this);
    SetTableView(this);
}

ScriptedBackend::~ScriptedBackend() {
    if (CurrentEditorView() == this) SetEditorView(nullptr);
    if (CurrentTableView() == this) SetTableView(nullptr);
}

const Action* ScriptedBackend::Peek() const {
    return next < script.actions.size() ? &script.actions[next] : nullptr;
}

// The action is consumed before it is performed: its handler may pump again.
const Action& ScriptedBackend::Take() { return script.actions[next++]; }

// ---- Delivery -------------------------------------------------------------------

void ScriptedBackend::RunMainLoop() {
    while (!closed) {
        idleCalls = 0;  // at rest no PaceAndPump call passes; an idle has no more to wait for
        idlePassing = false;
        const Action* a = Peek();
        if (!a) {
            PressExit();
            if (!closed) ScenarioFail(2, "Exit did not close the main window");
            return;
        }
        if (a->target == Target::Editor)
            ScenarioFail(2, LineOf(*a) + ": the record editor does not show");
        if (a->target == Target::Answer)
            ScenarioFail(2, LineOf(*a) + ": no file dialog or question is open");
        if (a->target == Target::Table)
            ScenarioFail(2, LineOf(*a) + ": the product table window does not show");
        DeliverMain(Take());
    }
}

void ScriptedBackend::PaceBegins() {
    paceFresh = true;
    idlePassing = idleCalls > 0;
    if (idleCalls > 0) --idleCalls;
}

void ScriptedBackend::PumpEvents() {
    const bool firstOfPace = paceFresh;
    paceFresh = false;
    if (!started || closed || idlePassing) return;
    DeliverAtPump(firstOfPace);
}

void ScriptedBackend::DeliverAtPump(bool firstOfPace) {
    if (table) {
        TablePump();
        return;
    }
    if (editorWindow && editorWindow->visible) {
        EditorPump();
        return;
    }
    const Action* a = Peek();
    if (Form1 && Form1->operationRunning) {
        // Only `meanwhile` reaches a running operation, one per PaceAndPump call.
        if (a && a->meanwhile && firstOfPace) DeliverMain(Take());
        return;
    }
    // Outside an operation (start-up over, e.g. the main window's scanner
    // polling): main-window actions at once; answers and editor actions wait
    // for their window.
    if (!a) {
        PressExit();
        return;
    }
    if (a->target == Target::Main || a->target == Target::Any) DeliverMain(Take());
}

// The editor takes its own actions; anything else can never be delivered
// while it shows, since the operation waits for the editor. An action that
// ends the run (a button with a result, or a refusal that runs it again)
// delivers nothing more until the window shows anew: the rest belongs to
// the next run. Erase, and a close answered Cancel, leave the run going.
void ScriptedBackend::EditorPump() {
    if (editorRunEnding) return;
    const Action* a = Peek();
    if (!a) {
        // The end of the scenario closes the editor by other means than its
        // buttons; Exit follows once the operation has ended.
        if (!editorWindow->onCloseRequest)
            ScenarioFail(2, "the scenario ends while the record editor shows");
        editorRunEnding = true;
        tk::Fire(editorWindow->onCloseRequest);
        return;
    }
    if (a->target == Target::Any) {
        StartIdle(Take());
        return;
    }
    if (a->target != Target::Editor)
        ScenarioFail(2, LineOf(*a) + ": the record editor shows");
    scripted::PerformEditorAction(Take());
    editorRunEnding = editorRun->result != EditorResultValue::Running;
}

// The table window takes its own actions, one a pump; answers wait for their
// question or dialog. The end of the scenario closes it as its Close does.
// A command's own pumps (the log lines of a save) deliver nothing: the user
// waits for the command to end.
void ScriptedBackend::TablePump() {
    if (table->closing || tableBusy) return;
    const Action* a = Peek();
    if (!a) {
        tableBusy = true;
        TableClose(*table);
        tableBusy = false;
        return;
    }
    if (a->target == Target::Any) {
        StartIdle(Take());
        return;
    }
    if (!scripted::IsTableAction(*a)) ScenarioFail(2, LineOf(*a) + ": the product table window shows");
    tableBusy = true;
    scripted::PerformTableAction(Take(), *table);
    tableBusy = false;
}

void ScriptedBackend::OpenTable(TForm3& form) {
    table = &form;
    PrintLine(scripted::TableLine(form));
}

void ScriptedBackend::CloseTable() {
    table = nullptr;
    PrintLine("[table closed]");
}

void ScriptedBackend::WindowShown(tk::Window& w, bool visible) {
    // Once the editor hides, the window and its run are no longer watched:
    // the next run hands them again when it has filled its fields.
    if (!visible && &w == editorWindow) {
        editorWindow = nullptr;
        editorRun = nullptr;
    }
}

void ScriptedBackend::DeliverMain(const Action& a) {
    if (a.verb == Verb::Idle) {
        StartIdle(a);
        return;
    }
    // The scenario's own Exit ends the program: the end of the scenario,
    // reached inside Exit's pumping, must not press it a second time.
    if (a.verb == Verb::Press && a.name == "exit") exitPressed = true;
    scripted::PerformMainAction(a);
}

// The rest of the current PaceAndPump call and the next N calls pass.
void ScriptedBackend::StartIdle(const Action& a) {
    idleCalls = static_cast<uint32_t>(a.number);
    idlePassing = true;
}

// Ends the program as Exit does, once, when the scenario has no more actions.
void ScriptedBackend::PressExit() {
    if (exitPressed) return;
    exitPressed = true;
    tk::UserClick(Form1->BitBtn1);
}

// ---- Output and answers ---------------------------------------------------------

void ScriptedBackend::ShowModalMessage(std::string_view text) {
    PrintLine("[message] " + Shown(text));
}

void ScriptedBackend::ShowException(std::string_view what) {
    PrintLine("[message] " + Shown(what));
}

int ScriptedBackend::AskUser(std::string_view text, std::string_view caption, tk::AskKind kind,
                             tk::AskDefault) {
    const std::string question = "[question " + Shown(caption) + "] " + Shown(text);
    PrintLine(question);
    const Action* a = Peek();
    if (!a) ScenarioFail(3, "the scenario has no answer for the question");
    if (a->verb != Verb::Answer)
        ScenarioFail(3, LineOf(*a) + ": the question needs yes, no or cancel");
    if (a->number == tk::IdCancel && kind == tk::YesNo)
        ScenarioFail(2, LineOf(*a) + ": the question has no Cancel button");
    const int answer = Take().number;
    PrintLine(std::string("[answer] ") +
              (answer == tk::IdYes ? "yes" : answer == tk::IdNo ? "no" : "cancel"));
    return answer;
}

tk::DialogOutcome ScriptedBackend::RunOpenDialog(tk::DialogKind kind, std::string_view title,
                                                 std::string_view initialDir, std::string_view filter,
                                                 bool, std::string& path) {
    std::string head = kind == tk::DialogKind::Input ? "[dialog input " : "[dialog result ";
    if (kind == tk::DialogKind::Result && !title.empty()) head += Shown(title) + " ";
    head += Shown(initialDir) + " " + Shown(filter) + "] ";
    const Action* a = Peek();
    if (!a) ScenarioFail(3, "the scenario has no answer for the file dialog");
    if (a->verb != Verb::Open)
        ScenarioFail(3, LineOf(*a) + ": the file dialog needs open PATH or open cancel");
    const Action& answer = Take();
    if (answer.cancel) {
        PrintLine(head + "cancel");
        return tk::DialogOutcome::Cancelled;
    }
    PrintLine(head + answer.utf8);
    if (!answer.convertible) return tk::DialogOutcome::BadName;
    path = answer.text;
    return tk::DialogOutcome::Chosen;
}

// The dialog's line: each field with its column's letters, '-' for none.
static std::string ColumnsLine(const tk::ColumnDialog& dialog) {
    std::string line = "[columns] ";
    for (size_t f = 0; f < dialog.fields.size(); ++f) {
        if (f) line += "; ";
        line += Shown(dialog.fields[f]) + "=" + (dialog.chosen[f] < 0 ? "-" : tk::ColumnLetters(dialog.chosen[f]));
    }
    return line;
}

// Takes the dialog's actions until "Загрузить" goes on or "Отмена" is pressed;
// a refused "Загрузить" shows its message and the dialog stays.
bool ScriptedBackend::RunColumnDialog(tk::ColumnDialog& dialog) {
    PrintLine(ColumnsLine(dialog));
    for (;;) {
        const Action* a = Peek();
        if (!a) ScenarioFail(3, "the scenario has no answer for the column dialog");
        const bool press = a->verb == Verb::Press && (a->name == "ok" || a->name == "cancel");
        if (a->verb != Verb::Column && !press)
            ScenarioFail(3, LineOf(*a) + ": the column dialog needs column FIELD LETTER, press ok or press cancel");
        const Action& action = Take();
        if (action.verb == Verb::Column) {
            if (action.number >= static_cast<int>(dialog.headers.size()))
                ScenarioFail(2, LineOf(action) + ": the sheet has no such column");
            size_t f = 0;
            while (f < dialog.fields.size() && dialog.fields[f] != action.text) ++f;
            if (f == dialog.fields.size()) ScenarioFail(2, LineOf(action) + ": the dialog has no such field");
            dialog.chosen[f] = action.number;
            PrintLine(ColumnsLine(dialog));
            continue;
        }
        if (action.name == "cancel") return false;
        const std::string refusal = dialog.refusal(dialog);
        if (refusal.empty()) return true;
        ShowModalMessage(refusal);
    }
}

namespace {

std::string Cells(const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells) line += (line.empty() ? "" : " | ") + Shown(cell);
    return line;
}

}  // namespace

// The dialog's rows are printed, then the next action presses one of its
// buttons, with the row it names selected (the one selected at first when it
// names none).
tk::ListAnswer ScriptedBackend::RunListDialog(const tk::ListDialog& dialog) {
    PrintLine("[list " + Shown(dialog.caption) + "] " + Cells(dialog.headings));
    for (size_t i = 0; i < dialog.rows.size(); ++i)
        PrintLine("[entry " + std::to_string(i + 1) + "] " + Cells(dialog.rows[i]));
    const Action* a = Peek();
    if (!a) ScenarioFail(3, "the scenario has no answer for the list dialog");
    if (a->verb != Verb::Choose) ScenarioFail(3, LineOf(*a) + ": the list dialog needs choose BUTTON [N]");
    const Action& choice = Take();
    tk::ListAnswer answer{-1, choice.number > 0 ? choice.number - 1 : dialog.selected};
    for (size_t i = 0; i < dialog.buttons.size(); ++i)
        if (choice.name == dialog.buttons[i].name) answer.button = static_cast<int>(i);
    if (answer.button < 0) ScenarioFail(2, LineOf(choice) + ": the dialog has no button '" + choice.name + "'");
    if (answer.row >= static_cast<int>(dialog.rows.size()) ||
        (dialog.buttons[static_cast<size_t>(answer.button)].needsRow && answer.row < 0))
        ScenarioFail(2, LineOf(choice) + ": the dialog has no such row");
    const bool withRow = dialog.buttons[static_cast<size_t>(answer.button)].needsRow;
    std::string chosen = "[chosen] " + choice.name;
    if (withRow) chosen += ' ' + std::to_string(answer.row + 1);
    PrintLine(chosen);
    return answer;
}

void ScriptedBackend::ControlChanged(tk::Control& c) {
    // A memo changes by lines only (added lines come through MemoLineAdded),
    // so a change that leaves it empty is a clearing. Visibility and enabling
    // changes of an empty memo are told apart by the look seen last (a
    // control starts visible and enabled).
    if (c.kind != tk::Kind::Memo) return;
    MemoLook& seen = memoLooks[&c];
    const bool lookChanged = seen.visible != c.visible || seen.enabled != c.enabled;
    seen = {c.visible, c.enabled};
    if (c.lines.empty() && !lookChanged) PrintLine("[memo cleared]");
}

void ScriptedBackend::MemoLineAdded(tk::Control&, std::string_view line) {
    PrintLine(Shown(line));
}

// A new editor run has filled its fields: it takes the next editor actions.
void ScriptedBackend::EditorFilled(tk::Window& window, const EditorExchange& run) {
    editorWindow = &window;
    editorRun = &run;
    editorRunEnding = false;
    PrintLine(scripted::EditorLine());
}

void ScriptedBackend::CloseMainWindow() {
    PrintLine("[exit]");
    closed = true;
}
