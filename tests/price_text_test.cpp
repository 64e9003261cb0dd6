// Prices and taxes as office programs and suppliers write them.
#include <gtest/gtest.h>

#include "convert/price_text.h"
#include "tests/test_backend.h"

namespace {

// Each row pairs a written price with the text the reader must return and whether digits were lost
// to rounding. Rounding goes to two decimals with halves away from zero: 10,005 gives 10.01 and
// -10.005 gives -10.01, while -10.004 keeps its sign as -10.00. A tail that is only float noise,
// as in 78.89999999999999, changes the digits but must not set the flag.
TEST(PriceText, TheFormsOfferedAndRefused) {
    struct Case {
        const char* written;  // UTF-8
        const char* text;     // as the price rule gets it, "" when not read
        bool rounded;
    } cases[] = {
        {"78,9", "78.90", false},
        {"45", "45", false},
        {"0.5", "0.50", false},
        {".50", "0.50", false},
        {"12.", "12", false},
        {"0045,00", "45.00", false},
        {"78.90000000000001", "78.90", false},  // float noise
        {"78.89999999999999", "78.90", false},
        {"1 234,50", "1234.50", false},
        {"1\u00A0234,50", "1234.50", false},
        {"12'345'678", "12345678", false},
        {"1,234.50", "1234.50", false},
        {"1.234,50", "1234.50", false},
        {"1,234,567.8", "1234567.80", false},
        {"990 руб.", "990", false},
        {"990руб", "990", false},
        {"990 р.", "990", false},
        {"99 Р", "99", false},
        {"RUB 12,30", "12.30", false},
        {"12.30 rur", "12.30", false},
        {"89.904", "89.90", true},
        {"10,005", "10.01", true},
        {"-10.005", "-10.01", true},
        {"-10.004", "-10.00", true},
        {"99.995", "100.00", true},
        {"1,234", "1.23", true},  // no second separator: a decimal comma
        {"0.0049", "0.00", true},
        {"", "", false},
        {"руб.", "", false},
        {"12,5,0", "", false},
        {"1 23", "", false},
        {"1234 567", "", false},
        {"12 345.6 7", "", false},
        {"12a", "", false},
        {"$12", "", false},
        {"12 руб. 50 коп.", "", false},
    };
    for (const Case& c : cases) {
        const PriceReading r = ReadPriceText(W(c.written));
        // No column of its own: a row counts as read exactly when its text is not empty, so a
        // blank cell and a bare "руб." are both refusals.
        EXPECT_EQ(r.read, *c.text != '\0') << c.written;
        EXPECT_EQ(r.text, c.text) << c.written;
        EXPECT_EQ(r.rounded, c.rounded) << c.written;
    }
}

// Two stages: the UTF-8 text is converted first, and only the result goes to ReadPriceText.
TEST(PriceText, UnicodeMarksAndBlanksOfAUtf8File) {
    std::string text;
    ASSERT_TRUE(PriceTextFromUtf8("54\u202F990,50 \u20BD", text));
    EXPECT_EQ(ReadPriceText(text).text, "54990.50");
    EXPECT_FALSE(PriceTextFromUtf8("12 \u2603", text));  // a snowman stays a fault
}

// Anything but one to three digits comes back as it was, so "3a" and the five digits of "00300"
// are kept.
TEST(PriceText, TaxesOfOneToThreeDigitsAreZeroFilled) {
    for (auto [written, filled] : {std::pair{"4", "0004"}, {"30", "0030"}, {"200", "0200"},
                                   {"1234", "1234"}, {"", ""}, {"3a", "3a"}, {"00300", "00300"}})
        EXPECT_EQ(FilledTaxes(written), filled) << written;
}

}  // namespace
