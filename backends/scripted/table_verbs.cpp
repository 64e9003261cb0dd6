// The scenario verbs of the product table window.

#include "textio/cp1251.h"
#include "textio/digits.h"
#include "backends/scripted/control_words.h"
#include "backends/scripted/scenario.h"

namespace scenario {

using scripted::IsSharedButton;
using scripted::TableButtonWords;
using scripted::TableColumnWords;
using scripted::TableFilterWords;
using scripted::WordIndex;

namespace {

// The record number of `select N`: 1 to 59999.
bool ParseRecordNumber(const std::string& word, int& value) {
    // Five digits at most keep the value under 100000, so the sum can't overflow. Leading zeros
    // pass: "00012" gives 12, while "60000" fails the range test at the end.
    if (word.empty() || word.size() > 5) return false;
    int v = 0;
    for (char c : word) {
        if (!IsDigit(c)) return false;
        v = v * 10 + (c - '0');
    }
    // Stored before the range test, so the caller has to go by the result and not by the value.
    value = v;
    return v >= 1 && v <= 59999;
}

}  // namespace

// The result says whether the verb belongs to the table window, not whether its arguments are
// right: a known verb with bad arguments also returns true, with the reason in `error`. The list
// must hold at least the verb.
bool ParseTableAction(const std::vector<std::string>& w, Action& a, std::string& error) {
    const std::string& verb = w[0];
    const size_t args = w.size() - 1;
    // Compares the argument count and words the error. Each verb that uses it does so before
    // reading w[1] or w[2], which may not exist.
    auto want = [&](size_t n) {
        if (args != n) error = "'" + verb + "' takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
        return args == n;
    };
    // Set ahead of the verb tests; both paths that return false put Main back, so the action can
    // go on to other parsing.
    a.target = Target::Table;
    if (verb == "press") {
        // Only the words of this window alone; `press delete` and `press save`
        // are parsed with the record editor's buttons.
        if (args != 1 || IsSharedButton(w[1]) || WordIndex(TableButtonWords, w[1]) < 0) {
            a.target = Target::Main;
            return false;
        }
        a.verb = Verb::Press;
        a.name = w[1];
        return true;
    }
    if (verb == "find") {
        a.verb = Verb::Find;
        // The order matters: with a wrong count the conversion is skipped, w[1] is not read and
        // the count error stays.
        if (want(1) && !Utf8ToCp1251(w[1], a.text)) error = "the text cannot be written in Windows-1251";
        return true;
    }
    if (verb == "filter" || verb == "sort") {
        a.verb = verb == "filter" ? Verb::Filter : Verb::Sort;
        if (!want(1)) return true;
        a.number = verb == "filter" ? WordIndex(TableFilterWords, w[1]) : WordIndex(TableColumnWords, w[1]);
        if (a.number < 0) error = "there is no " + std::string(verb == "filter" ? "filter '" : "column '") + w[1] + "'";
        return true;
    }
    if (verb == "select") {
        a.verb = Verb::Select;
        if (!want(1)) return true;
        if (w[1] == "shown")
            a.name = "shown";
        else if (!ParseRecordNumber(w[1], a.number))
            error = "'select' takes a record number or 'shown'";
        return true;
    }
    if (verb == "cell") {
        a.verb = Verb::Cell;
        if (!want(2)) return true;
        a.name = w[1];
        const int column = WordIndex(TableColumnWords, a.name);
        // One test covers two cases: an unknown word, whose index is negative, and the first two
        // columns.
        if (column < 2) error = "there is no field '" + a.name + "'";  // number and deleted are not edited
        else if (!Utf8ToCp1251(w[2], a.text)) error = "the text cannot be written in Windows-1251";
        return true;
    }
    if (verb == "reprice") {
        a.verb = Verb::Reprice;
        if (!want(2)) return true;
        a.text = w[1];
        a.name = w[2];
        // The step is compared as text, so "0.1" or "1" is refused although the amount would be
        // the same.
        if (a.name != "0.01" && a.name != "0.10" && a.name != "1.00" && a.name != "10.00")
            error = "the step is one of 0.01, 0.10, 1.00, 10.00";
        return true;
    }
    a.target = Target::Main;
    return false;
}

}  // namespace scenario
