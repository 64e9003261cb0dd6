#pragma once
// Latin letters compared without regard to case. Extensions and the partial
// file prefixes are Latin, so a plain ASCII fold is enough for
// Windows-1251 names; other bytes compare as they are.

// 'A'..'Z' as 'a'..'z'; every other byte unchanged.
inline constexpr unsigned char AsciiLower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// Whether the two terminated texts are equal.
inline bool EqualNoCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (AsciiLower(x) != AsciiLower(y)) return false;
        if (x == '\0') return true;
    }
}

// Whether the text begins with the lower-case `prefix`.
inline bool StartsNoCase(const char* text, const char* prefix) {
    for (; *prefix != '\0'; ++text, ++prefix)  // also stops at text's terminator
        if (AsciiLower(static_cast<unsigned char>(*text)) != static_cast<unsigned char>(*prefix))
            return false;
    return true;
}
