/*
 * Plays scenario actions on the controls of the global forms Form1 and Form2, and describes the
 * state of those forms as single text lines. An action is matched by its verb to a control,
 * MustReach checks that control, and only then does a tk::User... call operate it. Anything that
 * cannot be done goes to Refuse, which does not return, so no later step runs on a control that
 * failed the check. The two line builders only read the controls. Both forms are dereferenced
 * without a null test, so they must exist before a function here uses them.
 */
#include "toolkit/scripted/user_actions.h"


#include "app/form1.h"
#include "editor/editor_exchange.h"
#include "editor/form2.h"
#include "toolkit/scripted/scripted_output.h"

namespace scripted {

namespace {

// Being noreturn lets PickText end on a refusal and the verb switches use one as their default.
// The message puts the action's line and source text before the reason.
[[noreturn]] void Refuse(const scenario::Action& a, const std::string& why) {
    ScenarioFail(2, "line " + std::to_string(a.line) + ": " + a.source + ": " + why);
}

// Ends the run unless a person could use the control now.
void MustReach(const scenario::Action& a, const tk::Control& c) {
    // The first failing test gives the reason, so a control that is both hidden and disabled is
    // reported as hidden.
    if (!c.visible) Refuse(a, std::string(c.name) + " is hidden");
    if (!c.enabled) Refuse(a, std::string(c.name) + " is disabled");
    if (c.readOnly) Refuse(a, std::string(c.name) + " is read-only");
}

// Picks item N (from 1) of a list.
void PickNumber(const scenario::Action& a, tk::Control& list) {
    MustReach(a, list);
    // The scenario counts from 1 and the control from 0: with 3 items, number 3 selects index 2
    // and number 4 is refused.
    if (a.number > static_cast<int>(list.items.size()))
        Refuse(a, std::string(list.name) + " has " + std::to_string(list.items.size()) + " items");
    tk::UserSelect(list, a.number - 1);
}

// Picks the entry of a list whose text is the action's text.
void PickText(const scenario::Action& a, tk::Control& list) {
    MustReach(a, list);
    for (size_t i = 0; i < list.items.size(); ++i) {
        // The comparison is exact, and of equal entries the first is picked.
        if (list.items[i] == a.text) {
            tk::UserSelect(list, static_cast<int>(i));
            return;
        }
    }
    Refuse(a, std::string(list.name) + " has no such entry");
}

// Ties a scenario word to a member of one form. A row sets one of the two pointers and leaves the
// other null, so code using a table must read the pointer which that table fills.
struct NamedControl {
    const char* word;
    tk::Control TForm1::*main;
    tk::Control TForm2::*editor;
};

constexpr NamedControl MainButtons[] = {
    {"execute", &TForm1::BitBtn2, nullptr}, {"abort", &TForm1::BitBtn3, nullptr},
    {"view", &TForm1::BitBtn6, nullptr},    {"edit", &TForm1::BitBtn7, nullptr},
    {"clear", &TForm1::BitBtn4, nullptr},   {"exit", &TForm1::BitBtn1, nullptr},
};

constexpr NamedControl EditorButtons[] = {
    {"save", nullptr, &TForm2::BitBtn1},   {"erase", nullptr, &TForm2::BitBtn2},
    {"cancel", nullptr, &TForm2::BitBtn3}, {"delete", nullptr, &TForm2::BitBtn4},
    {"finish", nullptr, &TForm2::BitBtn5}, {"next", nullptr, &TForm2::BitBtn6},
    {"prev", nullptr, &TForm2::BitBtn7},
};

constexpr NamedControl EditorFields[] = {
    {"name", nullptr, &TForm2::Edit1},    {"price", nullptr, &TForm2::Edit2},
    {"code", nullptr, &TForm2::Edit3},    {"barcode", nullptr, &TForm2::Edit4},
    {"dept", nullptr, &TForm2::Edit5},    {"taxes", nullptr, &TForm2::Edit6},
};

template <size_t N>
const NamedControl& Named(const NamedControl (&table)[N], const std::string& word) {
    for (const NamedControl& n : table)
        if (word == n.word) return n;
    // An unlisted word would act on the table's first row, so a word newly admitted by the parser
    // needs a row here too.
    return table[0];  // the parser admits only the names in the tables
}

// The editor's button column, top to bottom: the visible one of each place.
std::string EditorButtonList() {
    const std::pair<const char*, const tk::Control*> column[] = {
        {"erase", &Form2->BitBtn2}, {"cancel", &Form2->BitBtn3}, {"prev", &Form2->BitBtn7},
        {"delete", &Form2->BitBtn4}, {"next", &Form2->BitBtn6},  {"save", &Form2->BitBtn1},
        {"finish", &Form2->BitBtn5},
    };
    std::string list;
    for (const auto& [word, button] : column) {
        // Only visibility counts here; a disabled button is still listed.
        if (!button->visible) continue;
        if (!list.empty()) list += ',';
        list += word;
    }
    return list;
}

const char* ModeName(int mode) {
    switch (mode) {
        case Add: return "Add";
        case Edit: return "Edit";
        case View: return "View";
        default: return "?";
    }
}

std::string Selected(const tk::Control& list) {
    // An index outside the list, such as -1, yields a quoted empty text instead of reading past
    // the items.
    const bool valid = list.itemIndex >= 0 && list.itemIndex < static_cast<int>(list.items.size());
    return Quoted(valid ? list.items[list.itemIndex] : std::string());
}

}  // namespace

void PerformMainAction(const scenario::Action& a) {
    using scenario::Verb;
    // MustReach looks at the control's own flags alone, so the window is tested separately, before
    // any verb.
    if (!Form1->window.visible) Refuse(a, "the main window does not show");
    switch (a.verb) {
        case Verb::Group: PickNumber(a, Form1->box_up); return;
        case Verb::Item: PickNumber(a, Form1->box_dw); return;
        case Verb::Port: PickText(a, Form1->com); return;
        case Verb::Speed: PickText(a, Form1->speed); return;
        case Verb::Type:
            MustReach(a, Form1->Edit1);
            tk::UserSetText(Form1->Edit1, a.text);
            return;
        case Verb::Press: {
            // The member pointer is taken from the table row first and then applied to Form1.
            tk::Control& button = Form1->*Named(MainButtons, a.name).main;
            MustReach(a, button);
            tk::UserClick(button);
            return;
        }
        case Verb::Show: PrintLine(LayoutLine()); return;
        default: Refuse(a, "this is no main-window action");
    }
}

void PerformEditorAction(const scenario::Action& a) {
    using scenario::Verb;
    switch (a.verb) {
        case Verb::Field: {
            tk::Control& field = Form2->*Named(EditorFields, a.name).editor;
            MustReach(a, field);
            tk::UserSetText(field, a.text);
            return;
        }
        case Verb::Flag:
            MustReach(a, Form2->CheckBox1);
            // Any number but 0 ticks the box.
            tk::UserCheck(Form2->CheckBox1, a.number != 0);
            return;
        case Verb::Press: {
            tk::Control& button = Form2->*Named(EditorButtons, a.name).editor;
            MustReach(a, button);
            tk::UserClick(button);
            return;
        }
        default: Refuse(a, "this is no record-editor action");
    }
}

std::string LayoutLine() {
    const TForm1& f = *Form1;
    // Adding 1 gives the same numbers that Group and Item take: index 2 prints as 3, and index -1
    // prints as 0.
    std::string line = "[layout] box_up=" + std::to_string(f.box_up.itemIndex + 1) +
                       " box_dw=" + std::to_string(f.box_dw.itemIndex + 1) +
                       " label2=" + Quoted(f.Label2.text) +
                       " edit1=" + (f.Edit1.visible ? Quoted(f.Edit1.text) : "hidden") +
                       " buttons=";
    const std::pair<const char*, const tk::Control*> buttons[] = {
        {"execute", &f.BitBtn2}, {"abort", &f.BitBtn3}, {"view", &f.BitBtn6},
        {"edit", &f.BitBtn7},    {"clear", &f.BitBtn4}, {"exit", &f.BitBtn1},
    };
    // The line already holds text at this point, so a flag, not an emptiness test, decides where
    // commas go.
    bool first = true;
    for (const auto& [word, button] : buttons) {
        if (!button->visible) continue;
        if (!first) line += ',';
        line += word;
        first = false;
    }
    // The two lists appear only while visible, so a reader of the line must allow for either being
    // absent.
    if (f.com.visible) line += " com=" + Selected(f.com);
    if (f.speed.visible) line += " speed=" + Selected(f.speed);
    return line;
}

std::string EditorLine() {
    const TForm2& f = *Form2;
    // The number comes from Edit7, which has no row in EditorFields, so a Field action cannot type
    // into it.
    return std::string("[editor ") + ModeName(EditorMode) + "] number=" + Shown(f.Edit7.text) +
           " name=" + Quoted(f.Edit1.text) + " price=" + Quoted(f.Edit2.text) +
           " code=" + Quoted(f.Edit3.text) + " barcode=" + Quoted(f.Edit4.text) +
           " dept=" + Quoted(f.Edit5.text) + " taxes=" + Quoted(f.Edit6.text) +
           " flag=" + (f.CheckBox1.checked ? "1" : "0") + " buttons=" + EditorButtonList();
}

}  // namespace scripted
