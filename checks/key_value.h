#pragma once
// The value of a key of digits (a code of 8, a barcode of 13), for the key
// tables that compare and sort keys as numbers.

#include <cstdint>

// The decimal value of `width` digits; keys of one width are equal exactly
// when their values are, and a 13-digit key fits in 64 bits.
inline uint64_t KeyValue(const char* digits, unsigned width) {
    uint64_t value = 0;
    for (unsigned k = 0; k < width; ++k) value = value * 10 + static_cast<unsigned>(digits[k] - '0');
    return value;
}
