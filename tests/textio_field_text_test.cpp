// The digit field helpers: zero filling, leading zeros, the shown price.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "textio/field_text.h"

namespace {

TEST(ZeroFillBlanks, PaddedFieldsGetLeadingZeros) {
    // Thirteen digits and the terminator. Five digits are given, so eight zeros go in front; the
    // result is the length without the terminator.
    char barcode[14];
    EXPECT_EQ(RightAlignZeroFilled("12345", 13, barcode, sizeof barcode), 13u);
    EXPECT_STREQ(barcode, "0000000012345");

    char code[9];
    RightAlignZeroFilled("", 8, code, sizeof code);
    EXPECT_STREQ(code, "00000000");
}

// Two limits end the filling, whichever comes first: fifty characters or the terminator.
TEST(ZeroFillBlanks, OnlyTheFirstFiftyCharactersUpToTheTerminator) {
    std::string text(60, ' ');
    ZeroFillBlanks(text.data());
    EXPECT_EQ(text, std::string(50, '0') + std::string(10, ' '));

    // The blank after the inner zero must stay, so five bytes are compared rather than the text up
    // to the terminator.
    char shortText[] = " a \0 ";
    ZeroFillBlanks(shortText);
    EXPECT_EQ(std::string(shortText, 5), std::string("0a0\0 ", 5));
}

TEST(RightAlignZeroFilled, LongerTextStaysWholeAndOutputIsBounded) {
    // The width is a minimum: six characters in a field of 3 are neither cut nor padded.
    char out[8];
    EXPECT_EQ(RightAlignZeroFilled("123456", 3, out, sizeof out), 6u);
    EXPECT_STREQ(out, "123456");
    // Cut at the buffer's end rather than written past it.
    auto small = std::make_unique<char[]>(5);
    // Width 13 asks for eleven zeros and then 12. Five bytes hold only the first four characters
    // and the terminator, so the digits themselves are cut off. The buffer has its exact size so
    // that a memory checker can notice a write past it.
    EXPECT_EQ(RightAlignZeroFilled("12", 13, small.get(), 5), 4u);
    EXPECT_STREQ(small.get(), "0000");
    // Size 0 leaves no room even for a terminator; the reported length is 0.
    EXPECT_EQ(RightAlignZeroFilled("12", 13, small.get(), 0), 0u);
}

TEST(StripLeadingZeros, Cases) {
    // In mode '0' the empty text becomes "0", one character longer than it was, so the caller's
    // buffer needs room for that.
    struct Case {
        const char* in;
        char mode;
        const char* out;
    } cases[] = {
        {"00000016", '0', "16"},
        {"00", '0', "0"},
        {"", '0', "0"},
        {"0", '0', "0"},
        {"00ab", '0', "ab"},     // no other character is checked
        {"1000", '0', "1000"},   // only leading zeros go
        {"000", ' ', ""},        // any other mode leaves the empty text
        {"", ' ', ""},
        {"0 5", '0', " 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // The zeros are removed in place, so each literal is copied to a writable buffer first.
        char text[52];
        std::strcpy(text, c.in);
        EXPECT_EQ(StripLeadingZeros(text, c.mode), 0);
        EXPECT_STREQ(text, c.out);
    }
}

TEST(StripLeadingZeros, FiftyCharactersAtMost) {
    // Fifty characters are the longest text accepted. The std::string still has size 50 after the
    // change in place, so the comparison goes through c_str() and stops at the new terminator.
    std::string fifty = std::string(49, '0') + "7";
    EXPECT_EQ(StripLeadingZeros(fifty.data(), '0'), 0);
    EXPECT_STREQ(fifty.c_str(), "7");

    std::string fiftyOne = std::string(50, '0') + "7";
    // One character more returns 1 and leaves the text as it was, with no zeros removed.
    EXPECT_EQ(StripLeadingZeros(fiftyOne.data(), '0'), 1);
    EXPECT_EQ(fiftyOne, std::string(50, '0') + "7");

    // 51 bytes without any terminator: refused without reading past them.
    auto unterminated = std::make_unique<char[]>(51);
    std::memset(unterminated.get(), '0', 51);
    EXPECT_EQ(StripLeadingZeros(unterminated.get(), '0'), 1);
}

TEST(FormatPriceText, Cases) {
    // The last two digits go after the point and at least one digit stays before it: 0000012345
    // gives 123.45, and 1 gives 0.01.
    struct Case {
        const char* digits;
        const char* shown;
    } cases[] = {
        {"0000012345", "123.45"},
        {"0000000005", "0.05"},
        {"0000000000", "0.00"},
        {"1", "0.01"},
        {"", "0.00"},
        {"100", "1.00"},
        {"999999999999", "9999999999.99"},
        {"123456789012345678901", "1234567890123456789.01"},  // 21 characters, the most
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        // 21 digits, the point and the terminator make 23.
        auto result = std::make_unique<char[]>(23);  // the smallest buffer allowed
        EXPECT_EQ(FormatPriceText(c.digits, result.get()), 0);
        EXPECT_STREQ(result.get(), c.shown);
    }
}

TEST(FormatPriceText, TooLongDigitsFail) {
    // The old text shows that a refused call leaves the buffer alone.
    char result[23] = "unchanged";
    EXPECT_EQ(FormatPriceText("1234567890123456789012", result), 1);
    EXPECT_STREQ(result, "unchanged");
    auto unterminated = std::make_unique<char[]>(22);
    // 22 bytes with no terminator are already one digit too many, so the answer must come without
    // a look at a 23rd.
    std::memset(unterminated.get(), '5', 22);
    EXPECT_EQ(FormatPriceText(unterminated.get(), result), 1);
}

}  // namespace
