#include "textio/field_text.h"

#include <cstdio>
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

unsigned RightAlignZeroFilled(const char* text, unsigned width, char* out, unsigned outSize) {
    if (outSize == 0) return 0;
    const int written = std::snprintf(out, outSize, "%*s", static_cast<int>(width), text);
    ZeroFillBlanks(out);
    if (written < 0) {
        out[0] = '\0';
        return 0;
    }
    return static_cast<unsigned>(written) < outSize ? static_cast<unsigned>(written) : outSize - 1;
}
