#pragma once
// The scenario words of the windows' buttons and the editor's fields: the one
// table the parser admits words from and the user's hand presses and types by.

#include <array>
#include <string_view>

#include "app/form1.h"
#include "editor/form2.h"

namespace scripted {

struct ControlWord {
    const char* word;
    tk::Control TForm1::*main;    // set for a main-window control
    tk::Control TForm2::*editor;  // set for a record-editor control
};

// The main window's buttons, in the order the layout line lists them.
inline constexpr ControlWord MainButtons[] = {
    {"execute", &TForm1::BitBtn2, nullptr}, {"abort", &TForm1::BitBtn3, nullptr},
    {"view", &TForm1::BitBtn6, nullptr},    {"edit", &TForm1::BitBtn7, nullptr},
    {"clear", &TForm1::BitBtn4, nullptr},   {"exit", &TForm1::BitBtn1, nullptr},
};

// The editor's button column, top to bottom (two places hold two buttons,
// one of which shows).
inline constexpr ControlWord EditorButtons[] = {
    {"erase", nullptr, &TForm2::BitBtn2},  {"cancel", nullptr, &TForm2::BitBtn3},
    {"prev", nullptr, &TForm2::BitBtn7},   {"delete", nullptr, &TForm2::BitBtn4},
    {"next", nullptr, &TForm2::BitBtn6},   {"save", nullptr, &TForm2::BitBtn1},
    {"finish", nullptr, &TForm2::BitBtn5},
};

// The editor's entry fields.
inline constexpr ControlWord EditorFields[] = {
    {"name", nullptr, &TForm2::Edit1},    {"price", nullptr, &TForm2::Edit2},
    {"code", nullptr, &TForm2::Edit3},    {"barcode", nullptr, &TForm2::Edit4},
    {"dept", nullptr, &TForm2::Edit5},    {"taxes", nullptr, &TForm2::Edit6},
};

// The entry of `table` for `word`, or nullptr.
template <size_t N>
const ControlWord* FindControlWord(const ControlWord (&table)[N], std::string_view word) {
    for (const ControlWord& entry : table)
        if (word == entry.word) return &entry;
    return nullptr;
}

// ---- The product table window ---------------------------------------------------
// Its commands are no controls of the two windows: each table is in the order
// of the program's own enumeration (TableColumn, RowFilter), so that a word's
// position is its value.

inline constexpr std::array<std::string_view, 8> TableColumnWords{
    "number", "deleted", "barcode", "code", "name", "price", "dept", "taxes"};
inline constexpr std::array<std::string_view, 3> TableFilterWords{"all", "problems", "deleted"};
inline constexpr std::array<std::string_view, 9> TableButtonWords{
    "add", "delete", "restore", "undo", "redo", "tags", "check", "save", "close"};

// The position of the word in the table, or -1.
template <size_t N>
int WordIndex(const std::array<std::string_view, N>& words, std::string_view word) {
    for (size_t i = 0; i < N; ++i)
        if (words[i] == word) return static_cast<int>(i);
    return -1;
}

// A table command whose word the record editor has too (`press delete`,
// `press save`): it goes to the window that shows.
// The title bar's close box, a word of the record editor and of the table
// window alike.
inline constexpr std::string_view CloseWord = "close";

inline bool IsSharedButton(std::string_view word) {
    return word == CloseWord || FindControlWord(EditorButtons, word) != nullptr;
}

}  // namespace scripted
