// The record-line rules of CommonRecordCheck and its partial-line relatives,
// as tables of lines and the log lines they must give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/record_check.h"
#include "tests/record_line.h"
#include "tests/test_backend.h"

namespace {

// The text is 30 characters, so 30 bytes once W has made it Windows-1251, and the ten blanks bring
// the name to the 40 bytes of its field, offsets 22 to 61.
const std::string Name40 = W("Молоко пастеризованное 3,2% 1л") + std::string(10, ' ');

// A valid record line with one part replaced at `offset` (from 0).
std::string Record(size_t offset = 0, const std::string& part = "") {
    // The fields are 1 + 13 + 8 + 40 + 10 + 2 + 4 = 78 bytes. Price, department and taxes start at
    // offsets 62, 72 and 74, and the replacement offsets in the cases below rest on this layout.
    std::string line = RecordLine('7', "4607001234567", "00000123", Name40, "0000001250" "05" "1200");
    EXPECT_EQ(line.size(), 78u);
    // As many bytes go out as come in, so a part that ends within the line keeps the length at 78;
    // the default empty part changes nothing. Taking the size from the string lets a part hold a
    // NUL byte.
    line.replace(offset, part.size(), part);
    return line;
}

// Positions count from 1 while Record takes offsets from 0: a blank put at offset 19 is reported
// at position 20.
std::string Pos(unsigned record, unsigned position) {
    return "Запись " + std::to_string(record) + ", позиция " + std::to_string(position) +
           ". Недопустимый символ";
}

std::vector<std::string> CheckLog(const std::string& line, RecordCheckVariant variant, bool* fault) {
    TestBackend ui;
    *fault = CommonRecordCheck(line.c_str(), 7, variant);  // a NUL byte ends the text here
    std::vector<std::string> out;
    for (const std::string& l : ui.memo) out.push_back(U(l));
    return out;
}

struct Case {
    const char* what;
    std::string line;
    RecordCheckVariant variant;
    std::vector<std::string> expected;  // UTF-8
    // Kept apart from `expected` because a log line need not mean a fault: status 0 logs the
    // deletion note and still gives false.
    bool fault;
};

// Both ends count: Positions(63, 78) gives 16 lines, one for each price, department and tax digit
// that a line cut after its name lacks.
std::vector<std::string> Positions(unsigned first, unsigned last) {
    std::vector<std::string> out;
    for (unsigned p = first; p <= last; ++p) out.push_back(Pos(7, p));
    return out;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::string Bad = "Запись 7. Недопустимый налог";
const std::string Dup = "Запись 7. Дублирующиеся налоги";
// This message has a comma after the record number where the tax messages have a full stop; lines
// are compared whole, so the difference matters.
const std::string Dept = "Запись 7, Недопустимый номер отдела";

TEST(CommonRecordCheck, RulesAndMessages) {
    using V = RecordCheckVariant;
    // The lists also fix the order of the lines. Taxes 5500 give two range lines first, then one
    // duplicate line for each of the two equal digits; repeated zeros are no duplicates, so 1200
    // passes. An empty line skips positions 23 to 62, the unchecked name.
    const std::vector<Case> cases = {
        {"valid record", Record(), V::Position, {}, false},
        {"deleted record is noted, no fault", Record(0, "0"), V::Position,
         {"Запись 7 помечена как удаленная"}, false},
        {"deleted record still checked in full", Record(0, "0").replace(74, 4, "1102"), V::Position,
         {"Запись 7 помечена как удаленная", Dup, Dup}, true},
        {"status X: position 1, rest still checked", Record(0, "X").replace(19, 1, 1, ' '), V::Position,
         {Pos(7, 1), Pos(7, 20)}, true},
        {"status X, short variant", Record(0, "X"), V::Short, {"Запись 7. Недопустимый символ"}, true},
        {"blank at position 20", Record(19, " "), V::Position, {Pos(7, 20)}, true},
        {"blank in code, short variant", Record(19, " "), V::Short,
         {"Запись 7. Недопустимый символ"}, true},
        {"Cyrillic byte in barcode", Record(1, "\xC0"), V::Position, {Pos(7, 2)}, true},
        {"name is not checked", Record(22, std::string("\x01\x7F\xFF\t;", 5)), V::Position, {}, false},
        {"price letter", Record(70, "a"), V::Position, {Pos(7, 71)}, true},
        {"department 16 valid", Record(72, "16"), V::Position, {}, false},
        {"department 17", Record(72, "17"), V::Position, {Dept}, true},
        {"department 99, short variant", Record(72, "99"), V::Short, {Dept}, true},
        {"department 1x: digit fault only, value 1", Record(72, "1x"), V::Position, {Pos(7, 74)}, true},
        {"taxes 0000", Record(74, "0000"), V::Position, {}, false},
        {"taxes 1234", Record(74, "1234"), V::Position, {}, false},
        {"taxes 4300", Record(74, "4300"), V::Position, {}, false},
        {"taxes 1102: pair gives two lines", Record(74, "1102"), V::Position, {Dup, Dup}, true},
        {"taxes 3303: three equal give three", Record(74, "3303"), V::Position, {Dup, Dup, Dup}, true},
        {"taxes 5000: range once", Record(74, "5000"), V::Position, {Bad}, true},
        {"taxes 5500: range twice, then duplicates", Record(74, "5500"), V::Position,
         {Bad, Bad, Dup, Dup}, true},
        {"tax letter: digit fault and range fault", Record(77, "x"), V::Position, {Pos(7, 78), Bad}, true},
        // A short line: every missing digit position is a fault, the missing
        // department reads as 0, missing taxes are out of range but no duplicates.
        {"line of 62 characters", Record().substr(0, 62), V::Position,
         Join(Positions(63, 78), {Bad, Bad, Bad, Bad}), true},
        {"empty line", "", V::Position,
         Join(Join(Positions(1, 22), Positions(63, 78)), {Bad, Bad, Bad, Bad}), true},
        // A NUL byte ends the text for the rules: what follows it is missing.
        {"NUL byte at position 70", Record(69, std::string(1, '\0')), V::Position,
         Join(Positions(70, 78), {Bad, Bad, Bad, Bad}), true},
    };
    for (const Case& c : cases) {
        bool fault = false;
        // CheckLog sets `fault` here, so this comparison must stay ahead of the one below.
        EXPECT_EQ(CheckLog(c.line, c.variant, &fault), c.expected) << c.what;
        EXPECT_EQ(fault, c.fault) << c.what;
    }
}

// Only the first 78 characters of a longer text are looked at.
TEST(CommonRecordCheck, LooksAtSeventyEightCharacters) {
    // Starts as true, so the expectation below holds only if the call sets it to false.
    bool fault = true;
    EXPECT_EQ(CheckLog(Record() + "garbage", RecordCheckVariant::Position, &fault), std::vector<std::string>{});
    EXPECT_FALSE(fault);
}

TEST(PartialLineChecks, DigitsAndOptRules) {
    struct PartialCase {
        const char* what;
        bool opt;  // else a digit line of `width`
        unsigned width;
        std::string line;
        std::vector<std::string> expected;
    };
    // Positions in an opt line count from its own start: price 1 to 10, department 11 and 12,
    // taxes 13 to 16. The letter at offset 8 is thus position 9.
    const std::vector<PartialCase> cases = {
        {"kod 8 digits", false, 8, "00000123", {}},
        {"kod of 5 digits reports 6, 7, 8", false, 8, "12345", {Pos(7, 6), Pos(7, 7), Pos(7, 8)}},
        {"sh with a blank and a letter", false, 13, "46070 123456x", {Pos(7, 6), Pos(7, 13)}},
        {"opt valid", true, 0, "0000001250051200", {}},
        {"opt department 17", true, 0, "0000001250171200", {Dept}},
        {"opt letter in price", true, 0, "00000012a0051200", {Pos(7, 9)}},
        {"opt taxes 1102", true, 0, "0000001250051102", {Dup, Dup}},
        {"opt taxes 9000", true, 0, "0000001250059000", {Bad}},
        {"opt empty", true, 0, "", Join(Positions(1, 16), {Bad, Bad, Bad, Bad})},
    };
    for (const PartialCase& c : cases) {
        TestBackend ui;
        const bool fault = c.opt ? OptLineCheck(c.line.c_str(), 7) : DigitLineCheck(c.line.c_str(), c.width, 7);
        std::vector<std::string> got;
        for (const std::string& l : ui.memo) got.push_back(U(l));
        EXPECT_EQ(got, c.expected) << c.what;
        // No case here logs a line without a fault, unlike a deleted full record, so the result
        // can be derived from the list.
        EXPECT_EQ(fault, !c.expected.empty()) << c.what;
    }
}

}  // namespace
