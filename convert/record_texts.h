#pragma once
// A record line's fields in the form the comparison and the printed
// documents show them: the code without leading zeros, the name without
// trailing blanks, the price as 123.45. `line` is a terminated slot text
// (a short line has empty fields).

#include <cstdint>

inline constexpr unsigned CodeTextSize = 9;
inline constexpr unsigned NameTextSize = 41;
inline constexpr unsigned PriceTextSize = 24;
inline constexpr unsigned BarcodeTextSize = 14;

void CodeText(const char* line, char* out);     // CodeTextSize bytes
void NameText(const char* line, char* out);     // NameTextSize bytes
void PriceText(const char* line, char* out);    // PriceTextSize bytes
void BarcodeText(const char* line, char* out);  // BarcodeTextSize bytes, the 13 digits as stored
// The price in hundredths (the leading digits of the field).
int64_t PriceCents(const char* line);
// Hundredths as shown: 123.45, -0.05; `withSign` puts + before a positive
// value. `out` holds at least 25 bytes.
void CentsText(int64_t cents, bool withSign, char* out, unsigned size);
