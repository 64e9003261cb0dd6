#pragma once
// The scenario words of the product table window, each table in the order of
// the program's own enumeration (TableColumn, RowFilter), so that a word's
// position is its value.

#include <array>
#include <string_view>

namespace scenario {

inline constexpr std::array<std::string_view, 8> TableColumnWords{
    "number", "deleted", "barcode", "code", "name", "price", "dept", "taxes"};
inline constexpr std::array<std::string_view, 3> TableFilterWords{"all", "problems", "deleted"};
inline constexpr std::array<std::string_view, 8> TableButtonWords{
    "add", "delete", "restore", "undo", "redo", "check", "save", "close"};

// `press delete` and `press save` are the record editor's words too; they go
// to the window that shows.
inline bool IsSharedButton(std::string_view word) { return word == "delete" || word == "save"; }

// The position of the word in the table, or -1.
template <size_t N>
int WordIndex(const std::array<std::string_view, N>& words, std::string_view word) {
    for (size_t i = 0; i < N; ++i)
        if (words[i] == word) return static_cast<int>(i);
    return -1;
}

}  // namespace scenario
