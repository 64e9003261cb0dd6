#include "textio/field_text.h"

#include <algorithm>
#include <cstring>

void ZeroFillBlanks(char* text) {
    for (unsigned i = 0; i < 50 && text[i] != '\0'; ++i)
        if (text[i] == ' ') text[i] = '0';
}

TextResult StripLeadingZeros(char* text, char mode) {
    const size_t length = strnlen(text, 51);
    if (length == 51) return TextTooLong;
    size_t zeros = 0;
    while (text[zeros] == '0') ++zeros;
    if (zeros == length) {
        text[0] = mode == '0' ? '0' : '\0';
        text[mode == '0' ? 1 : 0] = '\0';
        return TextConverted;
    }
    std::memmove(text, text + zeros, length - zeros + 1);
    return TextConverted;
}

TextResult FormatPriceText(const char* digits, char* result) {
    char work[22];
    const size_t length = strnlen(digits, sizeof work);
    if (length == sizeof work) return TextTooLong;
    std::memcpy(work, digits, length + 1);
    if (StripLeadingZeros(work, '0') != TextConverted) std::strcpy(work, "0");

    // At least three digits, so that there is one before the point.
    char padded[sizeof work];
    const unsigned shown = RightAlignZeroFilled(work, 3, padded, sizeof padded);
    std::memcpy(result, padded, shown - 2);
    result[shown - 2] = '.';
    std::memcpy(result + shown - 1, padded + shown - 2, 3);  // two digits and the terminator
    return TextConverted;
}

// The blanks and the text are copied, not formatted: fields are packed for
// every record.
unsigned RightAlignZeroFilled(const char* text, unsigned width, char* out, unsigned outSize) {
    if (outSize == 0) return 0;
    const size_t length = std::strlen(text);
    const size_t blanks = length < width ? width - length : 0;
    const size_t kept = std::min<size_t>(blanks + length, outSize - 1);  // what `outSize` leaves room for
    const size_t keptBlanks = std::min(blanks, kept);
    std::memset(out, ' ', keptBlanks);
    std::memcpy(out + keptBlanks, text, kept - keptBlanks);
    out[kept] = '\0';
    ZeroFillBlanks(out);
    return static_cast<unsigned>(kept);
}
