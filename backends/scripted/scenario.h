#pragma once
// A scenario for the runner: the user's part, one action a line, parsed in
// full before the program starts. Texts that reach the program are held in
// Windows-1251; the source line is kept in UTF-8 for the runner's messages.

#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// Which window an action is meant for; it decides when the action is delivered.
enum class Target {
    Main,    // main window: waits while an operation runs, unless `meanwhile`
    Editor,  // record editor: delivered at the editor's pumps
    Answer,  // a file dialog or a question: taken when it opens
    Any,     // idle: counts PaceAndPump calls in whichever window shows
    Table,   // product table window: delivered at its pumps
};

enum class Verb {
    Group, Item, Type, Port, Speed, Press, Show, Idle, Open, Answer, Field, Flag,
    Find, Filter, Sort, Select, Cell, Reprice,  // the product table window
    Column,  // the column dialog of the spreadsheet import
    Choose,  // the answer to a list dialog
    Tick,    // the main window's check box
};

struct Action {
    int line = 0;            // line number in the file, from 1
    std::string source;      // the line as written, without its comment (UTF-8)
    Verb verb = Verb::Show;
    Target target = Target::Main;
    bool meanwhile = false;  // delivered inside a running operation
    int number = 0;          // group/item/idle/select N, flag and tick 0/1, choose: the row (0 none), answer tk::IdYes/IdNo/IdCancel,
                             // filter and sort: the position of the word in its table;
                             // column: the sheet column from 0, -1 for none
    std::string name;        // press, choose: button name; field, cell: field name; select: "shown" or
                             // empty; reprice: the step
    std::string text;        // type/port/speed/field/find/cell text, open path, column: the
                             // field's name: Windows-1251;
                             // reprice: the percentage
    std::string utf8;        // open: the path as written (UTF-8)
    bool cancel = false;     // open cancel
    bool convertible = true; // open: the path can be written in Windows-1251
};

struct Scenario {
    std::string workdir;  // UTF-8, empty: the runner's own directory
    std::vector<Action> actions;
};

// The verbs of the product table window (backends/scripted/table_verbs.cpp):
// fills `a` when the words are one of them and gives true with `error` empty,
// or true with `error` set for a malformed one; false when they are not.
bool ParseTableAction(const std::vector<std::string>& words, Action& a, std::string& error);

// The verbs of the column dialog (backends/scripted/column_verbs.cpp):
// `column FIELD LETTER` and `press ok`, as ParseTableAction gives them.
// `press cancel` is parsed with the record editor's buttons; the dialog
// takes it too.
bool ParseColumnAction(const std::vector<std::string>& words, Action& a, std::string& error);

// Parses a whole scenario. False on the first bad line, with `error` naming
// its line number ("line 3: ..."); `out` is then incomplete.
bool Parse(std::string_view text, Scenario& out, std::string& error);

// Splits one line into its words: blanks separate them, double quotes hold
// blanks and '#', inside them \" is a quote and \\ a backslash, and an
// unquoted '#' starts a comment. False with `error` for a malformed line.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error);

}  // namespace scenario
