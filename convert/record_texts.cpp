/*
 * Cuts fields out of a record line by their place in the layout and turns them into display texts
 * or hundredths. The readers work on the copy TakeField makes, so the line itself stays unchanged.
 */
#include "convert/record_texts.h"

#include <cstdio>
#include <cstring>

#include "productdb/record_layout.h"
#include "textio/field_text.h"

// The field's characters up to the line's end.
static void TakeField(const char* line, FieldSpan field, char* out) {
    // Offset and width are both clamped to the line's length: from a line of 10 characters, a
    // field at offset 8 yields at most 2, and one at offset 12 an empty text. `out` needs the
    // field's width plus one byte.
    const size_t length = strnlen(line, RecordLength);
    const size_t from = field.offset < length ? field.offset : length;
    const size_t width = length - from < field.width ? length - from : field.width;
    std::memcpy(out, line + from, width);
    out[width] = '\0';
}

void CodeText(const char* line, char* out) {
    TakeField(line, CodeField, out);
    StripLeadingZeros(out, '0');
}

void NameText(const char* line, char* out) {
    TakeField(line, NameField, out);
    for (size_t n = std::strlen(out); n > 0 && out[n - 1] == ' '; --n) out[n - 1] = '\0';
}

void PriceText(const char* line, char* out) {
    char digits[PriceTextSize];
    TakeField(line, PriceField, digits);
    // A price field that cannot be converted is shown as 0.00.
    if (FormatPriceText(digits, out) != TextConverted) std::snprintf(out, PriceTextSize, "0.00");
}

void BarcodeText(const char* line, char* out) { TakeField(line, BarcodeField, out); }

int64_t PriceCents(const char* line) {
    char digits[PriceTextSize];
    TakeField(line, PriceField, digits);
    int64_t cents = 0;
    // Stops at the first character that is not a digit, so an empty field gives 0.
    for (const char* c = digits; *c >= '0' && *c <= '9'; ++c) cents = cents * 10 + (*c - '0');
    return cents;
}

void CentsText(int64_t cents, bool withSign, char* out, unsigned size) {
    const char* sign = cents < 0 ? "-" : (withSign && cents > 0 ? "+" : "");
    const uint64_t magnitude = cents < 0 ? -static_cast<uint64_t>(cents) : cents;
    std::snprintf(out, size, "%s%llu.%02llu", sign, static_cast<unsigned long long>(magnitude / 100),
                  static_cast<unsigned long long>(magnitude % 100));
}
