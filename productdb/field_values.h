#pragma once
// Reading the fields of a stored record line: the part of a field the line
// holds, the department's value, the stored price and the repeated-taxes
// rule. Every reader of a line takes these from here.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "productdb/record_layout.h"

// The characters of the field that lie within the line: all of them, fewer
// when the line ends inside the field, none when it ends before it. The
// second form takes the line's length as already measured.
std::string_view FieldWithin(const char* line, FieldSpan field);
std::string_view FieldWithin(const char* line, size_t length, FieldSpan field);

// The department's value read from the first two characters of the text
// (fewer when it ends sooner) as a number is read: blanks skipped, a sign,
// then digits up to the first other character ("1x" is 1, "" is 0, "-3" is -3).
int DepartmentValue(const char* text);

// The stored price of a record line: the value of its leading digits, in
// kopecks, and whether the field is all there and ten digits.
struct StoredPrice {
    int64_t kopecks;
    bool whole;
};
StoredPrice ReadStoredPrice(const char* line);

// The taxes rule shared by every check: the tax at `place` of the four
// places repeats when it is not zero and another place holds the same tax.
// A place past the end of the field holds '\0' and takes no part.
static_assert(TaxesField.width == 4, "four tax places");
bool TaxRepeatedAt(const char (&taxes)[4], unsigned place);
