// The one Windows-1251 letter-case fold, as its users apply it: the table
// window's search over names, the match of a directory's name and the
// comparison of two names.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "productdb/product_table.h"
#include "table/table_rows.h"
#include "tests/test_backend.h"
#include "textio/letter_case.h"
#include "textio/os_files.h"

namespace fs = std::filesystem;

namespace {

// Each capital of the code page with its small letter; then a sign without
// case, which matches itself, and a letter the fold keeps apart from Ё.
const struct {
    const char* capital;
    const char* small;
    bool same;  // the two are one letter to the fold
} kLetters[] = {
    {"Q", "q", true}, {"А", "а", true}, {"Я", "я", true}, {"Ё", "ё", true}, {"Ђ", "ђ", true},
    {"Ѓ", "ѓ", true}, {"Љ", "љ", true}, {"Њ", "њ", true}, {"Ќ", "ќ", true}, {"Ћ", "ћ", true},
    {"Џ", "џ", true}, {"Ў", "ў", true}, {"Ј", "ј", true}, {"Ґ", "ґ", true}, {"Є", "є", true},
    {"Ї", "ї", true}, {"І", "і", true}, {"Ѕ", "ѕ", true}, {"№", "№", true}, {"Ё", "е", false},
};

// A record whose name is the text, padded to 40.
void PutName(ProductTable& table, uint32_t slot, const std::string& name) {
    std::string line = '7' + std::string(13, '0') + "00000001" + name;
    line.resize(62, ' ');
    line += "000000010001" "0000";
    std::memset(table.slots[slot], 0, SlotSize);
    std::memcpy(table.slots[slot], line.data(), line.size());
}

TEST(LetterCase, OneFoldForTheTableSearchAndTheDirectoryNames) {
    char pattern[] = "/tmp/letter_case_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const auto table = std::make_unique<ProductTable>();
    for (const auto& letter : kLetters) {
        const std::string capital = W(letter.capital), small = W(letter.small);
        EXPECT_EQ(LowerCp1251(capital[0]) == small[0], letter.same) << letter.small;
        EXPECT_EQ(EqualNoCase(("d" + capital).c_str(), ("d" + small).c_str()), letter.same) << letter.small;
        EXPECT_EQ(StartsNoCase((capital + "x").c_str(), small.c_str()), letter.same) << letter.small;
        PutName(*table, 0, "x" + capital + "x");
        table->count = 1;
        TableRows rows;
        ResetRows(rows, 1);
        FindRows(rows, *table, "x" + small, TableFindings{});
        EXPECT_EQ(rows.shown.size(), letter.same ? 1u : 0u) << "search for " << letter.small;

        fs::create_directory(dir + "/d" + letter.capital);
        const std::string found = JoinDirNoCase(dir, ("d" + small).c_str());
        EXPECT_EQ(found, dir + "/d" + (letter.same ? capital : small)) << "directory " << letter.small;
        fs::remove(dir + "/d" + letter.capital);
    }
    fs::remove_all(dir);
}

}  // namespace
