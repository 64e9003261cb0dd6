#pragma once
// The decimal digit test every reader of the digit fields uses.

#include <cstddef>
#include <string_view>

// '0' to '9'; a terminator or any other byte is no digit.
inline constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether every character of the text is a digit (true for the empty text).
inline constexpr bool AllDigits(std::string_view text) {
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}

// Whether the `count` characters from `text` are all digits; a terminator
// among them fails, and nothing after it is looked at.
inline constexpr bool AllDigits(const char* text, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (!IsDigit(text[i])) return false;
    return true;
}
