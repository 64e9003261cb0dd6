/*
 * Turns scenario text into a list of actions, or stops at the first bad line with its number and a
 * reason. Parse walks the text line by line, and each line is trimmed, checked as UTF-8 and split
 * by SplitWords before ParseAction matches its first word. ParseAction offers the words to the
 * table and column parsers first, then tries its own verbs, filling the verb, its operands and the
 * target window that later decides delivery. Helpers report a bare reason, and Parse alone adds
 * the line number.
 */
#include "backends/scripted/scenario.h"

#include <cstdint>

#include "backends/scripted/control_words.h"
#include "textio/cp1251.h"
#include "textio/digits.h"
#include "toolkit/services.h"

namespace scenario {

namespace {

using scripted::EditorButtons;
using scripted::EditorFields;
using scripted::FindControlWord;
using scripted::MainButtons;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A decimal count without sign; false for anything else or above `max`.
bool ParseCount(const std::string& word, int max, int& value) {
    // Nine digits at most keep `v` within 999999999, which fits an int, so the multiplication
    // below cannot overflow. Leading zeros count towards the nine.
    if (word.empty() || word.size() > 9) return false;
    int v = 0;
    for (char c : word) {
        if (!IsDigit(c)) return false;
        v = v * 10 + (c - '0');
    }
    if (v > max) return false;
    value = v;
    return true;
}

// Fills `action` from the words of one line (after a `meanwhile` prefix).
// False with the reason in `error`.
bool ParseAction(const std::vector<std::string>& w, Action& a, std::string& error) {
    // True from either parser means the words were theirs, and `error` then tells success from
    // failure. This relies on `error` being empty on entry, which Parse ensures with a new string
    // for each line. `w` must hold at least one word, since `w[0]` is read unchecked below.
    if (ParseTableAction(w, a, error)) return error.empty();
    if (ParseColumnAction(w, a, error)) return error.empty();
    const std::string& verb = w[0];
    const size_t args = w.size() - 1;
    auto wantArgs = [&](size_t n) {
        if (args == n) return true;
        error = "'" + verb + "' takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
        return false;
    };
    auto cp1251 = [&](const std::string& utf8, std::string& out) {
        if (Utf8ToCp1251(utf8, out)) return true;
        error = "the text cannot be written in Windows-1251";
        return false;
    };

    if (verb == "group" || verb == "item") {
        a.verb = verb == "group" ? Verb::Group : Verb::Item;
        if (!wantArgs(1)) return false;
        if (!ParseCount(w[1], 99999, a.number) || a.number == 0) {
            error = "'" + verb + "' takes a number from 1";
            return false;
        }
        return true;
    }
    if (verb == "type" || verb == "port" || verb == "speed") {
        a.verb = verb == "type" ? Verb::Type : verb == "port" ? Verb::Port : Verb::Speed;
        // The count check has to come first: `w[1]` exists only once it has passed.
        return wantArgs(1) && cp1251(w[1], a.text);
    }
    if (verb == "show") {
        a.verb = Verb::Show;
        return wantArgs(0);
    }
    if (verb == "idle") {
        a.verb = Verb::Idle;
        // Any lets the idle be taken by the editor's and the table window's pumps as well as the
        // main window's, and lets it follow `meanwhile`.
        a.target = Target::Any;
        if (!wantArgs(1)) return false;
        if (!ParseCount(w[1], 999999999, a.number)) {
            error = "'idle' takes a number";
            return false;
        }
        return true;
    }
    if (verb == "press") {
        a.verb = Verb::Press;
        if (!wantArgs(1)) return false;
        a.name = w[1];
        // A main-window button leaves the target at its default, Main. For `press cancel` the
        // target becomes Editor, yet the column dialog can still take it because it looks at the
        // verb and name only.
        if (FindControlWord(MainButtons, a.name)) return true;
        if (FindControlWord(EditorButtons, a.name) || a.name == scripted::CloseWord) {
            a.target = Target::Editor;
            return true;
        }
        error = "there is no button '" + a.name + "'";
        return false;
    }
    if (verb == "field") {
        a.verb = Verb::Field;
        a.target = Target::Editor;
        if (!wantArgs(2)) return false;
        a.name = w[1];
        if (!FindControlWord(EditorFields, a.name)) {
            error = "there is no field '" + a.name + "'";
            return false;
        }
        return cp1251(w[2], a.text);
    }
    if (verb == "flag") {
        a.verb = Verb::Flag;
        a.target = Target::Editor;
        if (!wantArgs(1)) return false;
        if (w[1] != "0" && w[1] != "1") {
            error = "'flag' takes 0 or 1";
            return false;
        }
        a.number = w[1] == "1";
        return true;
    }
    if (verb == "tick") {
        a.verb = Verb::Tick;
        if (!wantArgs(1)) return false;
        if (w[1] != "0" && w[1] != "1") {
            error = "'tick' takes 0 or 1";
            return false;
        }
        a.number = w[1] == "1";
        return true;
    }
    if (verb == "choose") {
        a.verb = Verb::Choose;
        a.target = Target::Answer;
        if (args != 1 && args != 2) {
            error = "'choose' takes a button and a row number";
            return false;
        }
        // The button name is not checked here, because the buttons belong to the dialog that will
        // be open; RunListDialog looks the name up when the action is taken.
        a.name = w[1];
        // Without a row the number stays 0, and RunListDialog then keeps the dialog's own
        // selection. A given row is 1-based: 3 becomes index 2 there.
        if (args == 2 && (!ParseCount(w[2], 99999, a.number) || a.number == 0)) {
            error = "'choose' takes a row number from 1";
            return false;
        }
        return true;
    }
    if (verb == "open") {
        a.verb = Verb::Open;
        a.target = Target::Answer;
        if (!wantArgs(1)) return false;
        a.utf8 = w[1];
        if (a.utf8.empty()) {
            error = "'open' takes a path or 'cancel'";
            return false;
        }
        // SplitWords has already dropped any quotes, so `open "cancel"` cancels too. A file of
        // that name needs another spelling, such as ./cancel.
        a.cancel = a.utf8 == "cancel";
        // A path the program cannot name is still a valid answer: the dialog
        // then refuses it, as a real one would.
        if (!a.cancel) a.convertible = Utf8ToCp1251(a.utf8, a.text);
        return true;
    }
    if (verb == "yes" || verb == "no" || verb == "cancel") {
        a.verb = Verb::Answer;
        a.target = Target::Answer;
        a.number = verb == "yes" ? tk::IdYes : verb == "no" ? tk::IdNo : tk::IdCancel;
        return wantArgs(0);
    }
    error = "unknown verb '" + verb + "'";
    return false;
}

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the number of continuation bytes; 9 marks a byte that
        // cannot start a character. For 0xC3, shifting right by 5 gives 6, so one more byte must
        // follow.
        const size_t extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : 9;
        if (extra == 9 || s.size() - i <= extra) return false;  // bad lead byte, cut short
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three continuation bytes. For C3 A9 that leaves 3, and the loop makes (3 << 6) | 0x29 =
        // 0xE9.
        uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        // The minimum for each length rejects overlong forms: C0 80 decodes to 0, below the 0x80
        // that two bytes must reach.
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// The line without its end-of-line characters and surrounding blanks.
std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || IsBlank(line.back()))) line.remove_suffix(1);
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    return line;
}

}  // namespace

bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') return true;
        std::string word;
        if (line[i] != '"') {
            // A '#' ends an unquoted word even without a blank before it, so `show#now` gives the
            // word `show` and a comment.
            while (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
                if (line[i] == '"') {
                    error = "a quote inside a word";
                    return false;
                }
                word += line[i++];
            }
            words.push_back(std::move(word));
            continue;
        }
        ++i;  // opening quote
        for (;;) {
            if (i >= line.size()) {
                error = "a quote is not closed";
                return false;
            }
            char c = line[i++];
            if (c == '"') break;
            if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
            word += c;
        }
        if (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
            error = "no blank after a closing quote";
            return false;
        }
        // A quoted word is kept even when empty, so "" can stand for an empty argument; verbs that
        // cannot use one must refuse it themselves.
        words.push_back(std::move(word));
    }
    return true;
}

bool Parse(std::string_view text, Scenario& out, std::string& error) {
    out = Scenario{};
    bool setUpDone = false;
    bool workdirSeen = false;
    int lineNumber = 0;
    std::vector<std::string> words;
    // Left in place, the mark would become part of the first word, and that verb would not be
    // recognised.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = Trimmed(text.substr(0, end));
        // The rest is cut off before any check, so every `continue` below moves on to the next
        // line. Without a final newline the last line takes all that remains.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        std::string why;
        auto fail = [&](const std::string& reason) {
            error = "line " + std::to_string(lineNumber) + ": " + reason;
            return false;
        };
        // The whole line is checked before its comment is dropped, so bad bytes after a '#' fail
        // as well.
        if (!IsUtf8(line)) return fail("the line is not UTF-8 text");
        if (!SplitWords(line, words, why)) return fail(why);
        if (words.empty()) continue;

        if (words[0] == "workdir") {
            if (setUpDone) return fail("'workdir' must come before every other verb");
            if (workdirSeen) return fail("'workdir' is given twice");
            if (words.size() != 2 || words[1].empty()) return fail("'workdir' takes one path");
            out.workdir = words[1];
            workdirSeen = true;
            continue;
        }
        // Any line that is neither empty nor `workdir` closes the set-up part, so the directory is
        // settled before the first action.
        setUpDone = true;

        Action a;
        a.line = lineNumber;
        a.source.assign(line);
        if (words[0] == "meanwhile") {
            // With the prefix removed, ParseAction sees the verb at `w[0]` and counts its
            // arguments as on a plain line.
            words.erase(words.begin());
            if (words.empty()) return fail("'meanwhile' needs an action");
            a.meanwhile = true;
        }
        if (!ParseAction(words, a, why)) return fail(why);
        // The target is known only after ParseAction has run. The backend hands `meanwhile`
        // actions to the main window while its operation runs, so one aimed at the editor, the
        // table or an answer has no place there.
        if (a.meanwhile && a.target != Target::Main && a.target != Target::Any)
            return fail("'meanwhile' goes only with a main-window action or 'idle'");
        out.actions.push_back(std::move(a));
    }
    return true;
}

}  // namespace scenario
