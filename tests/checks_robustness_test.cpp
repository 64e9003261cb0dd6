// Every check on every truncation of mixed files and on random bytes: no
// length and no byte value may crash a check or make it read past a buffer
// (the test build runs under AddressSanitizer), each ends with 0 or 1, and a
// purge either leaves the chosen file as it was or replaces it with a copy
// that holds no deleted record. Run in process on the unit-test back-end.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "app/operations.h"
#include "tests/checks_scenario.h"
#include "tests/test_backend.h"
#include "tests/test_files.h"

namespace {

namespace fs = std::filesystem;


// Runs all four checks on `bytes` saved as `name`; the purge is confirmed.
void RunEveryCheck(const fs::path& dir, const std::string& name, const std::string& bytes,
                   const std::string& context) {
    const fs::path file = dir / name;
    for (OpResult (*check)() : {CheckFileStructure, CheckDuplicateCodes, CheckDuplicateBarcodes}) {
        WriteBytes(file, bytes);
        TestBackend ui;
        ui.dialogPaths = {file.string()};
        const int result = check();
        EXPECT_TRUE(result == 0 || result == 1) << context;
        EXPECT_TRUE(ReadBytes(file) == bytes) << context << ": a check changed the file";
    }
    if (file.extension() != ".tov") return;
    WriteBytes(file, bytes);
    fs::remove(fs::path(file).replace_extension(".tmp"));
    TestBackend ui;
    ui.dialogPaths = {file.string()};
    ui.answers = {tk::IdYes};
    const int result = CheckDeletedRecords();
    EXPECT_TRUE(result == 0 || result == 1) << context;
    const std::string after = ReadBytes(file);
    if (after != bytes) {
        // Replaced: only by the complete copy, and the old file kept as bak.
        EXPECT_EQ(result, 0) << context;
        EXPECT_TRUE(ReadBytes(fs::path(file).replace_extension(".bak")) == bytes) << context;
        std::istringstream lines(after);
        for (std::string line; std::getline(lines, line);) EXPECT_NE(line[0], '0') << context;
    }
}

TEST(ChecksRobustness, EveryTruncationOfMixedFiles) {
    ScratchDir dir("bdtovar-checks-robust");
    ASSERT_FALSE(dir.path.empty());
    const std::string common = CrLf({Rec(), Rec('0'), "$$$CLR", Rec('7', "4607001234567", "0000 123"), Rec('X'), ""}) +
                               Rec('0') + "\n" + Rec() + "toolong\r\n";
    const std::string spr = CrLf({"*1;" + W("НДС") + ";1,2", "*;x;3,3",
                                  "1;4607001234567;" + W("Молоко") + ";x;12.5;x;x;x;3;x;1;f;g;h;i;j;k;l",
                                  "2;;;;;;;;;;;;;;;;7", "$$$CLR", "3;x;;;;;;;;;;;;;;;;", "abc"}) +
                            "4;1;n;;1;;;;99;;1;;;;;;;\r\n";
    const std::string partial = CrLf({"7", "0", "12345678", "4607001234567", "0000001250051102", ""});
    for (size_t length = 0; length <= common.size(); ++length)
        RunEveryCheck(dir.path, "common.tov", common.substr(0, length), "common, length " + std::to_string(length));
    for (size_t length = 0; length <= spr.size(); ++length)
        RunEveryCheck(dir.path, "cat.spr", spr.substr(0, length), "spr, length " + std::to_string(length));
    for (const char* name : {"num.tov", "kod.tov", "sh.tov", "name.tov", "opt.tov"})
        for (size_t length = 0; length <= partial.size(); ++length)
            RunEveryCheck(dir.path, name, partial.substr(0, length),
                          std::string(name) + ", length " + std::to_string(length));
}

TEST(ChecksRobustness, RandomBytes) {
    ScratchDir dir("bdtovar-checks-robust");
    ASSERT_FALSE(dir.path.empty());
    std::mt19937 random(7);
    // Mostly bytes that matter to the readers, with any byte value among them.
    const std::string alphabet = std::string("0123456789;*$CLR\r\n\r\n 7", 23) + std::string(1, '\0');
    for (int round = 0; round < 60; ++round) {
        std::string bytes(std::uniform_int_distribution<size_t>(0, 2000)(random), ' ');
        for (char& c : bytes) {
            const unsigned pick = std::uniform_int_distribution<unsigned>(0, 99)(random);
            c = pick < 80 ? alphabet[pick % alphabet.size()] : static_cast<char>(random() & 0xFF);
        }
        RunEveryCheck(dir.path, round % 2 ? "r.tov" : "r.spr", bytes, "round " + std::to_string(round));
    }
}

}  // namespace
