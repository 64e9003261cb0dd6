#pragma once
// Letter case of Windows-1251 text: Latin and Cyrillic letters (Ё included)
// folded to lower case, so that a search finds a name typed in either case.

// The lower-case form of one Windows-1251 character; other characters stay.
constexpr char LowerCp1251(char c) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF)) return static_cast<char>(b + 0x20);
    if (b == 0xA8) return static_cast<char>(0xB8);  // Ё
    return c;
}
