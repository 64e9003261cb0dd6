// Windows-1251 <-> UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "textio/cp1251.h"

namespace {

TEST(Cp1251, EveryByteRoundTripsExceptTheUnassignedOne) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Cp1251ToUtf8(byte);
        std::string back;
        // 0x98 decodes to the replacement character, which has no byte in Windows-1251, so the way
        // back must refuse it.
        if (b == 0x98) {
            EXPECT_EQ(utf8, "\xEF\xBF\xBD");  // U+FFFD
            EXPECT_FALSE(Utf8ToCp1251(utf8, back));
            continue;
        }
        ASSERT_TRUE(Utf8ToCp1251(utf8, back));
        EXPECT_EQ(back, byte);
    }
}

TEST(Cp1251, KnownCharacters) {
    // C0 and FF are the ends of the main letter range; Ё and ё lie outside it, so a plain offset
    // from the range would get them wrong.
    EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF\xA8\xB8\xB9\x88\x96"), "АяЁё№€–");
    std::string out;
    ASSERT_TRUE(Utf8ToCp1251("Выбран частный файл num.tov", out));
    EXPECT_EQ(out, "\xC2\xFB\xE1\xF0\xE0\xED \xF7\xE0\xF1\xF2\xED\xFB\xE9 \xF4\xE0\xE9\xEB num.tov");
    // The length is given because a plain literal would end at the zero. A zero byte is a
    // character like the others here: 3 bytes in, 3 out.
    ASSERT_TRUE(Utf8ToCp1251(std::string("a\0b", 3), out));
    EXPECT_EQ(out, std::string("a\0b", 3));
}

TEST(Cp1251, RefusesWhatItCannotWrite) {
    // Broken UTF-8 must be refused, not repaired: C0 AF, decoded without a check for the shortest
    // form, would give 2F, a path separator.
    const char* refused[] = {
        "中",              // no such character in Windows-1251
        "\xF0\x9F\x98\x80",  // outside the basic plane
        "\xC3\x28",          // broken sequence
        "\xD0",              // cut sequence
        "\xC0\xAF",          // overlong '/'
        "\xED\xA0\x80",      // surrogate
        "\xFF",
    };
    for (const char* text : refused) {
        std::string out;
        EXPECT_FALSE(Utf8ToCp1251(text, out)) << text;
    }
}

}  // namespace
