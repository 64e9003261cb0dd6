#pragma once
// Letter case of Windows-1251 text, the one fold every comparison without
// regard to case uses (the table window's search and sort, the directory
// names, the spreadsheet's words, the extensions and the partial files'
// prefixes): Latin A-Z, Cyrillic А-Я, and every other capital of the code
// page that has a small letter (Ё, Ђ, Ѓ, Љ ... Ѕ).

// The lower-case form of one Windows-1251 character; other characters stay.
constexpr char LowerCp1251(char c) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF)) return static_cast<char>(b + 0x20);
    switch (b) {
    case 0x80: return static_cast<char>(0x90);  // Ђ
    case 0x81: return static_cast<char>(0x83);  // Ѓ
    case 0x8A: return static_cast<char>(0x9A);  // Љ
    case 0x8C: return static_cast<char>(0x9C);  // Њ
    case 0x8D: return static_cast<char>(0x9D);  // Ќ
    case 0x8E: return static_cast<char>(0x9E);  // Ћ
    case 0x8F: return static_cast<char>(0x9F);  // Џ
    case 0xA1: return static_cast<char>(0xA2);  // Ў
    case 0xA3: return static_cast<char>(0xBC);  // Ј
    case 0xA5: return static_cast<char>(0xB4);  // Ґ
    case 0xA8: return static_cast<char>(0xB8);  // Ё
    case 0xAA: return static_cast<char>(0xBA);  // Є
    case 0xAF: return static_cast<char>(0xBF);  // Ї
    case 0xB2: return static_cast<char>(0xB3);  // І
    case 0xBD: return static_cast<char>(0xBE);  // Ѕ
    default: return c;
    }
}

// Whether the two terminated texts are equal but for letter case.
inline bool EqualNoCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (LowerCp1251(*a) != LowerCp1251(*b)) return false;
        if (*a == '\0') return true;
    }
}

// Whether the text begins with `prefix`, written in small letters.
inline bool StartsNoCase(const char* text, const char* prefix) {
    for (; *prefix != '\0'; ++text, ++prefix)  // also stops at text's terminator
        if (LowerCp1251(*text) != *prefix) return false;
    return true;
}
