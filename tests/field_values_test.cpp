// The readers of a stored line's fields that every layer shares: the
// department's value, the stored price and the repeated-taxes rule.
#include <gtest/gtest.h>

#include <string>

#include "productdb/field_values.h"

namespace {

// The department read from its two characters the way the structure check
// has always read it: digits at once, anything else as a number is read.
TEST(FieldValuesTest, DepartmentValue) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"05", 5}, {"16", 16}, {"17", 17}, {"1x", 1}, {"", 0}, {"7", 7},
        {" 5", 5}, {"-3", -3}, {"x1", 0}, {"123", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(DepartmentValue(c.text), c.value) << '"' << c.text << '"';
}

// A price whole only when all ten digits are there; its value is that of
// the leading digits however the field ends.
TEST(FieldValuesTest, StoredPrice) {
    const std::string head(PriceField.offset, 'x');
    const struct {
        std::string price;
        int64_t kopecks;
        bool whole;
    } cases[] = {
        {"0000012345", 12345, true}, {"0000012345" "0599", 12345, true},
        {"00000123", 123, false},     {"00001x2345", 1, false},
        {"", 0, false},
    };
    for (const auto& c : cases) {
        const std::string line = head + c.price;
        const StoredPrice read = ReadStoredPrice(line.c_str());
        EXPECT_EQ(read.kopecks, c.kopecks) << c.price;
        EXPECT_EQ(read.whole, c.whole) << c.price;
    }
}

// Each place of a repeated non-zero tax repeats; zeros and missing places never.
TEST(FieldValuesTest, TaxRepeatedAt) {
    const struct {
        char taxes[4];
        const char* repeated;  // one mark per place
    } cases[] = {
        {{'1', '2', '3', '4'}, "...."}, {{'1', '1', '0', '0'}, "xx.."}, {{'0', '0', '0', '0'}, "...."},
        {{'1', '2', '1', '2'}, "xxxx"}, {{'3', '0', '3', '\0'}, "x.x."}, {{'2', '\0', '\0', '\0'}, "...."},
    };
    for (const auto& c : cases)
        for (unsigned place = 0; place < 4; ++place)
            EXPECT_EQ(TaxRepeatedAt(c.taxes, place), c.repeated[place] == 'x')
                << std::string(c.taxes, 4) << " place " << place;
}

}  // namespace
