/*
 * Plays scenario actions on the controls of the main window and the record editor, and describes
 * both windows as text lines. The two Perform functions choose a control by verb, or by looking
 * the action's word up in a control table, and hand it to a helper. The helpers call MustReach
 * first and only then the toolkit's User functions, so a control out of reach ends the run before
 * its state changes. Form1 and Form2 are shared pointers used without a test, so each window must
 * exist before its functions are called.
 */
#include "backends/scripted/user_actions.h"

#include "app/form1.h"
#include "backends/scripted/control_words.h"
#include "backends/scripted/scripted_output.h"
#include "editor/editor_exchange.h"
#include "editor/form2.h"

namespace scripted {

namespace {

[[noreturn]] void Refuse(const scenario::Action& a, const std::string& why) {
    ScenarioFail(2, "line " + std::to_string(a.line) + ": " + a.source + ": " + why);
}

// Ends the run unless a person could use the control now.
void MustReach(const scenario::Action& a, const tk::Control& c) {
    if (!c.visible) Refuse(a, std::string(c.name) + " is hidden");
    if (!c.enabled) Refuse(a, std::string(c.name) + " is disabled");
    if (c.readOnly) Refuse(a, std::string(c.name) + " is read-only");
}

// Presses the button, or types the action's text into the field, as a person
// could do it now.
void Press(const scenario::Action& a, tk::Control& button) {
    MustReach(a, button);
    tk::UserClick(button);
}
void TypeInto(const scenario::Action& a, tk::Control& field) {
    MustReach(a, field);
    tk::UserSetText(field, a.text);
}

// Picks item N (from 1) of a list.
void PickNumber(const scenario::Action& a, tk::Control& list) {
    MustReach(a, list);
    // Refuse doesn't return, so the selection below is never asked for an item past the end of the
    // list.
    if (a.number > static_cast<int>(list.items.size()))
        Refuse(a, std::string(list.name) + " has " + std::to_string(list.items.size()) + " items");
    // Scenarios count items from 1 and the list from 0, so item 3 is index 2.
    tk::UserSelect(list, a.number - 1);
}

// Picks the entry of a list whose text is the action's text.
void PickText(const scenario::Action& a, tk::Control& list) {
    MustReach(a, list);
    for (size_t i = 0; i < list.items.size(); ++i) {
        // The whole text must be equal, with no match on a part or on another letter case. If an
        // entry occurs twice, the first one is picked.
        if (list.items[i] == a.text) {
            tk::UserSelect(list, static_cast<int>(i));
            return;
        }
    }
    Refuse(a, std::string(list.name) + " has no such entry");
}

// The control of `table` that `a.name` names; a word missing from the table
// ends the run as a scenario error rather than pressing another control.
template <size_t N>
const ControlWord& Named(const ControlWord (&table)[N], const scenario::Action& a) {
    const ControlWord* entry = FindControlWord(table, a.name);
    if (!entry) Refuse(a, "there is no control '" + a.name + "' here");
    return *entry;
}

// The words of the visible buttons of `table`, comma-separated.
template <typename Form, size_t N>
std::string VisibleButtons(const Form& form, const ControlWord (&table)[N],
                           tk::Control Form::*ControlWord::*member) {
    std::string list;
    for (const ControlWord& entry : table) {
        // Two steps lead to the control: `entry.*member` reads the pointer to member stored for
        // this form, and `form.*` applies it to the form at hand. Only visibility is tested, so a
        // disabled button is listed as well.
        if (!(form.*(entry.*member)).visible) continue;
        if (!list.empty()) list += ',';
        list += entry.word;
    }
    return list;
}

const char* ModeName(EditorModeValue mode) {
    switch (mode) {
        case EditorModeValue::Add: return "Add";
        case EditorModeValue::Edit: return "Edit";
        case EditorModeValue::View: return "View";
        default: return "?";
    }
}

std::string Selected(const tk::Control& list) {
    // An index outside the list, such as -1, prints as an empty pair of quotes and the list is not
    // read.
    const bool valid = list.itemIndex >= 0 && list.itemIndex < static_cast<int>(list.items.size());
    return Quoted(valid ? list.items[list.itemIndex] : std::string());
}

}  // namespace

void PerformMainAction(const scenario::Action& a) {
    using scenario::Verb;
    // This comes before the verb is looked at, so even `show` is refused while the main window is
    // hidden.
    if (!Form1->window.visible) Refuse(a, "the main window does not show");
    switch (a.verb) {
        case Verb::Group: PickNumber(a, Form1->box_up); return;
        case Verb::Item: PickNumber(a, Form1->box_dw); return;
        case Verb::Port: PickText(a, Form1->com); return;
        case Verb::Speed: PickText(a, Form1->speed); return;
        case Verb::Type: TypeInto(a, Form1->Edit1); return;
        // The word leads to a table entry, whose `main` pointer to member picks the button in
        // Form1. Press then checks that it can be reached.
        case Verb::Press: Press(a, Form1->*Named(MainButtons, a).main); return;
        case Verb::Show: PrintLine(LayoutLine()); return;
        case Verb::Tick:
            MustReach(a, Form1->CheckBox1);
            tk::UserCheck(Form1->CheckBox1, a.number != 0);
            return;
        default: Refuse(a, "this is no main-window action");
    }
}

void PerformEditorAction(const scenario::Action& a) {
    using scenario::Verb;
    switch (a.verb) {
        case Verb::Field: TypeInto(a, Form2->*Named(EditorFields, a).editor); return;
        case Verb::Flag:
            MustReach(a, Form2->CheckBox1);
            tk::UserCheck(Form2->CheckBox1, a.number != 0);
            return;
        case Verb::Press:
            // Closing is handled ahead of the button lookup because it runs the window's own close
            // handler and clicks no control. MustReach therefore plays no part in it.
            if (a.name == CloseWord) return tk::Fire(Form2->window.onCloseRequest);
            Press(a, Form2->*Named(EditorButtons, a).editor);
            return;
        default: Refuse(a, "this is no record-editor action");
    }
}

std::string LayoutLine() {
    const TForm1& f = *Form1;
    // The list positions are printed from 1, so an index of -1 comes out as 0. A hidden Edit1
    // gives the bare word hidden, which differs from a visible field holding that word, since
    // field text is quoted.
    std::string line = "[layout] box_up=" + std::to_string(f.box_up.itemIndex + 1) +
                       " box_dw=" + std::to_string(f.box_dw.itemIndex + 1) +
                       " label2=" + Quoted(f.Label2.text) +
                       " edit1=" + (f.Edit1.visible ? Quoted(f.Edit1.text) : "hidden") +
                       " buttons=" + VisibleButtons(f, MainButtons, &ControlWord::main);
    // These parts appear only while their control is visible, so a missing `com=` means a hidden
    // list, while `com=""` means a visible one without a valid choice.
    if (f.com.visible) line += " com=" + Selected(f.com);
    if (f.speed.visible) line += " speed=" + Selected(f.speed);
    if (f.CheckBox1.visible) line += std::string(" tick=") + (f.CheckBox1.checked ? "1" : "0");
    return line;
}

std::string EditorLine() {
    const TForm2& f = *Form2;
    // The mode comes from the form's exchange data, the other values from the controls themselves,
    // so text typed but not yet saved shows here. The number is the one text printed without
    // quotes.
    return std::string("[editor ") + ModeName(f.Exchange().mode) + "] number=" + Shown(f.Edit7.text) +
           " name=" + Quoted(f.Edit1.text) + " price=" + Quoted(f.Edit2.text) +
           " code=" + Quoted(f.Edit3.text) + " barcode=" + Quoted(f.Edit4.text) +
           " dept=" + Quoted(f.Edit5.text) + " taxes=" + Quoted(f.Edit6.text) +
           " flag=" + (f.CheckBox1.checked ? "1" : "0") + " buttons=" + VisibleButtons(f, EditorButtons, &ControlWord::editor);
}

}  // namespace scripted
