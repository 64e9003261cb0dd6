/*
 * Cuts fields out of a record line by offset and width and turns their characters into values.
 * ReadStoredPrice goes through FieldWithin, so a line cut short gives fewer digits, not bytes from
 * beyond its end.
 */
#include "productdb/field_values.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "textio/digits.h"

std::string_view FieldWithin(const char* line, FieldSpan field) {
    return FieldWithin(line, strnlen(line, RecordLength), field);
}

std::string_view FieldWithin(const char* line, size_t length, FieldSpan field) {
    // Keeps the subtraction below from wrapping round when the line ends before the field.
    if (field.offset >= length) return {line + length, 0};
    return {line + field.offset, std::min<size_t>(field.width, length - field.offset)};
}

int DepartmentValue(const char* text) {
    // The second character is read only when the first is not the terminator.
    const char two[3] = {text[0], text[0] ? text[1] : '\0', '\0'};
    // Two digits, the usual case, are read at once; anything else as atoi reads it.
    if (IsDigit(two[0]) && IsDigit(two[1])) return (two[0] - '0') * 10 + (two[1] - '0');
    return std::atoi(two);
}

StoredPrice ReadStoredPrice(const char* line) {
    const std::string_view digits = FieldWithin(line, PriceField);
    // A full-width field can still lose `whole` in the loop: "12 4567890" gives 12 and false.
    StoredPrice price{0, digits.size() == PriceField.width};
    for (char c : digits) {
        if (!IsDigit(c)) {
            price.whole = false;
            break;
        }
        price.kopecks = price.kopecks * 10 + (c - '0');
    }
    return price;
}

bool TaxRepeatedAt(const char (&taxes)[4], unsigned place) {
    const char tax = taxes[place];
    if (tax == '0' || tax == '\0') return false;
    for (unsigned k = 0; k < 4; ++k)
        if (k != place && taxes[k] == tax) return true;
    return false;
}
