// The 'SPR' format: product-line conversion, tax-scheme lines, and the
// per-line handling with its log lines. Tables of lines and their results.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "checks/spr_line_check.h"
#include "productdb/spr_format.h"
#include "tests/record_line.h"
#include "tests/test_backend.h"

namespace {

// A product line of 18 fields (17 separators); fields not given are empty.
struct Fields {
    // The defaults together make a line that converts, so a test case changes just the field it is
    // about. `ignored` fills five positions (4, 6, 7, 8 and 10), which lets one value lengthen
    // several unused fields at once.
    std::string code = "123", barcode = "4607001234567", name = "Milk", price = "45.9", dept = "3",
                scheme = "2", ignored = "x";
};
// The values go in unescaped, so a ';' inside one would add a separator and shift every later
// field. The tail brings the line to 18 fields, with the scheme in the eleventh.
std::string Product(const Fields& f) {
    return f.code + ";" + f.barcode + ";" + f.name + ";" + f.ignored + ";" + f.price + ";" + f.ignored + ";" +
           f.ignored + ";" + f.ignored + ";" + f.dept + ";" + f.ignored + ";" + f.scheme +
           ";f;g;h;i;j;k;l";
}
// The first 16 separators of the default line, then `tail`.
std::string Sixteen(const std::string& tail) {
    const std::string line = Product({});
    // The inner rfind finds the last separator, the one before "l"; searching again from just
    // before it finds the sixteenth, before "k". The cut keeps that separator and drops "k;l", so
    // Sixteen("7") ends in ";j;7".
    return line.substr(0, line.rfind(';', line.rfind(';') - 1) + 1) + tail;
}
// The plain function pointer accepts a lambda only if it captures nothing, so each change must be
// written with constants. It works on a fresh copy of the defaults, and cases cannot affect one
// another.
Fields With(void (*change)(Fields&)) {
    Fields f;
    change(f);
    return f;
}

// The caller gives code, price, department and taxes already padded to full width: 8, 10, 2 and 4
// characters. Price, department and taxes are passed on as one block of 16 characters.
std::string Record(const std::string& barcode, const std::string& code, const std::string& name,
                   const std::string& price, const std::string& dept, const std::string& taxes) {
    return RecordLine('7', barcode, code, name, price + dept + taxes);
}

TaxSchemeTable Schemes(const std::vector<std::string>& lines) {
    TaxSchemeTable table{};
    // The lines are loaded in the given order, which matters where two of them set the same place
    // of one scheme. EXPECT is used because gtest's ASSERT macros need a function returning void;
    // a refused line is reported with its text and the table is still returned.
    for (const std::string& l : lines) EXPECT_EQ(LoadTaxScheme(l.c_str(), table), TaxSchemeResult::Loaded) << l;
    return table;
}

TEST(ConvertSprLine, FieldRulesAndResults) {
    struct Case {
        const char* what;
        std::string line;
        SprResult result;
        std::string record;  // on Converted
    };
    // The default price 45.9 becomes 4590 hundredths, padded to ten digits; code 123 is padded to
    // eight and department 3 to two. Scheme 2 is loaded from "*2;VAT;1,1", so tax 1 stands in
    // place 1 and the other three places stay 0.
    const std::string base = Record("4607001234567", "00000123", "Milk", "0000004590", "03", "1000");
    const std::string fifty5(55, 'N');
    // The price cases fix both the limits and the arithmetic. 12.345 gives 1234 because the third
    // decimal is dropped, not rounded, and 12.a7 gives 1207 because the bad tenth counts as 0.
    // 12345678.99 has 11 characters and fills all ten digits; a ninth digit before the point or a
    // twelfth character is FieldTooLong. The case of empty fields keeps code "0" so that the line
    // still begins with a digit.
    const std::vector<Case> cases = {
        {"the example line, scheme 2 sets place 1 to tax 1", Product({}), SprResult::Converted, base},
        {"16 separators, digit after the last", Sixteen("7"), SprResult::Converted, base},
        {"16 separators, letter after the last", Sixteen("k"), SprResult::WrongSeparatorCount, ""},
        {"16 separators, nothing after the last", Sixteen(""), SprResult::WrongSeparatorCount, ""},
        {"18 separators", Product({}) + ";", SprResult::WrongSeparatorCount, ""},
        {"300 separators", "1" + std::string(297, ';'), SprResult::WrongSeparatorCount, ""},
        {"10 separators", "1;2;3;4;5;6;7;8;9;10;11", SprResult::WrongSeparatorCount, ""},
        {"name of 55 keeps 40", Product(With([](Fields& f) { f.name = std::string(55, 'N'); })),
         SprResult::Converted, Record("4607001234567", "00000123", std::string(40, 'N'), "0000004590", "03", "1000")},
        {"Cyrillic and control characters copied",
         Product(With([](Fields& f) { f.name = W("Хлеб") + "\t\x01"; })), SprResult::Converted,
         Record("4607001234567", "00000123", W("Хлеб") + "\t\x01", "0000004590", "03", "1000")},
        {"empty fields give zeros and blanks",
         Product(With([](Fields& f) { f.code = "0"; f.barcode = f.name = f.price = f.dept = f.scheme = ""; })),
         SprResult::Converted, Record(std::string(13, '0'), "00000000", "", "0000000000", "00", "0000")},
        {"code of 8", Product(With([](Fields& f) { f.code = "12345678"; })), SprResult::Converted,
         Record("4607001234567", "12345678", "Milk", "0000004590", "03", "1000")},
        {"code of 9", Product(With([](Fields& f) { f.code = "123456789"; })), SprResult::FieldTooLong, ""},
        {"code with a blank", Product(With([](Fields& f) { f.code = "1 2"; })), SprResult::InvalidValue, ""},
        {"barcode of 14", Product(With([](Fields& f) { f.barcode = "12345678901234"; })),
         SprResult::FieldTooLong, ""},
        {"barcode with a Cyrillic byte", Product(With([](Fields& f) { f.barcode = "46\xC0"; })),
         SprResult::InvalidValue, ""},
        {"first failure wins: long code before bad department",
         Product(With([](Fields& f) { f.code = "123456789"; f.dept = "99"; })), SprResult::FieldTooLong, ""},
        {"price 125", Product(With([](Fields& f) { f.price = "125"; })), SprResult::Converted,
         Record("4607001234567", "00000123", "Milk", "0000012500", "03", "1000")},
        {"price 12.5", Product(With([](Fields& f) { f.price = "12.5"; })), SprResult::Converted,
         Record("4607001234567", "00000123", "Milk", "0000001250", "03", "1000")},
        {"price 12.345 truncated", Product(With([](Fields& f) { f.price = "12.345"; })), SprResult::Converted,
         Record("4607001234567", "00000123", "Milk", "0000001234", "03", "1000")},
        {"price .5", Product(With([](Fields& f) { f.price = ".5"; })), SprResult::Converted,
         Record("4607001234567", "00000123", "Milk", "0000000050", "03", "1000")},
        {"price 12.a7: a non-digit hundredth is 0", Product(With([](Fields& f) { f.price = "12.a7"; })),
         SprResult::Converted, Record("4607001234567", "00000123", "Milk", "0000001207", "03", "1000")},
        {"price 12345678.99", Product(With([](Fields& f) { f.price = "12345678.99"; })), SprResult::Converted,
         Record("4607001234567", "00000123", "Milk", "1234567899", "03", "1000")},
        {"price 123456789", Product(With([](Fields& f) { f.price = "123456789"; })), SprResult::FieldTooLong, ""},
        {"price of 12 characters", Product(With([](Fields& f) { f.price = "1234567.9999"; })),
         SprResult::FieldTooLong, ""},
        {"price 12,50", Product(With([](Fields& f) { f.price = "12,50"; })), SprResult::InvalidValue, ""},
        {"price 1 2", Product(With([](Fields& f) { f.price = "1 2"; })), SprResult::InvalidValue, ""},
        {"department 16", Product(With([](Fields& f) { f.dept = "16"; })), SprResult::Converted,
         Record("4607001234567", "00000123", "Milk", "0000004590", "16", "1000")},
        {"department 17", Product(With([](Fields& f) { f.dept = "17"; })), SprResult::InvalidValue, ""},
        {"department 003", Product(With([](Fields& f) { f.dept = "003"; })), SprResult::FieldTooLong, ""},
        {"department 1a", Product(With([](Fields& f) { f.dept = "1a"; })), SprResult::InvalidValue, ""},
        {"scheme 00000002 is scheme 2", Product(With([](Fields& f) { f.scheme = "00000002"; })),
         SprResult::Converted, base},
        {"scheme of 9", Product(With([](Fields& f) { f.scheme = "000000002"; })), SprResult::FieldTooLong, ""},
        {"scheme x", Product(With([](Fields& f) { f.scheme = "x"; })), SprResult::InvalidValue, ""},
        {"unknown scheme gives 0000", Product(With([](Fields& f) { f.scheme = "9"; })), SprResult::Converted,
         Record("4607001234567", "00000123", "Milk", "0000004590", "03", "0000")},
        {"letter first", "a" + Product({}), SprResult::NotRecord, ""},
        {"empty line", "", SprResult::NotRecord, ""},
        {"clear command with text", "$$$CLR and more", SprResult::ClearCommand, ""},
        // The eleventh separator far beyond position 255: read in full.
        {"long ignored field", Product(With([](Fields& f) { f.ignored = std::string(60, 'i'); })),
         SprResult::Converted, base},
    };
    // Scheme 2 is the only one loaded, which is what makes the case with scheme 9 an unknown
    // scheme and gives it the taxes 0000.
    const TaxSchemeTable schemes = Schemes({"*2;VAT;1,1"});
    for (const Case& c : cases) {
        char record[80];
        // The filler makes any position that the conversion leaves unwritten show up as '#' in the
        // comparison, instead of passing by chance.
        std::memset(record, '#', sizeof record);
        const SprResult result = ConvertSprLine(c.line.c_str(), schemes, record);
        EXPECT_EQ(result, c.result) << c.what;
        // The record is read only after a conversion that succeeded. After a refused line the
        // buffer may still be all '#' with no terminating zero, and building a string from it
        // would run past its end.
        if (result == SprResult::Converted && c.result == SprResult::Converted) {
            EXPECT_EQ(std::string(record), c.record) << c.what;
        }
    }
}

TEST(ConvertSprLine, TaxesFromSchemes) {
    struct Case {
        const char* what;
        std::vector<std::string> schemeLines;
        std::string scheme;
        std::string taxes;
    };
    // Each scheme line ends in "place,tax", and the expected text has one digit for each of the
    // four places. For scheme 5, "1,2" puts 2 in place 1 and "3,1" puts 1 in place 3, giving 2010.
    // Identifiers are compared as numbers, so "* 7" and "*+7" both belong to scheme 00000007 and
    // together give 0230.
    const std::vector<Case> cases = {
        {"two places of scheme 5", {"*5;x;1,2", "*5;y;3,1"}, "5", "2010"},
        {"same place twice: the later wins", {"*5;x;1,2", "*5;y;1,4"}, "5", "4000"},
        {"identifiers by value: 01 is 1", {"*01;x;4,3"}, "1", "0003"},
        {"blank and sign before the digits", {"* 7;x;2,2", "*+7;x;3,3"}, "00000007", "0230"},
        {"empty identifier is scheme 0", {"*;x;1,2"}, "", "2000"},
        {"digits up to the first other character", {"*12ab;x;1,1"}, "12", "1000"},
        {"other schemes take no part", {"*3;x;1,1", "*4;x;2,2"}, "4", "0200"},
    };
    for (const Case& c : cases) {
        const TaxSchemeTable schemes = Schemes(c.schemeLines);
        char record[80];
        Fields f;
        f.scheme = c.scheme;
        // ASSERT, because `record` is not initialised and holds no usable text unless the
        // conversion succeeded. A failure here ends the test and leaves the remaining cases unrun.
        ASSERT_EQ(ConvertSprLine(Product(f).c_str(), schemes, record), SprResult::Converted) << c.what;
        // The four tax digits are the last characters of the record, at positions 74 to 77, with
        // the terminating zero at 78; the string from 74 on is therefore the taxes alone.
        EXPECT_EQ(std::string(record + 74), c.taxes) << c.what;
    }
}

TEST(LoadTaxScheme, EveryShapeOfLine) {
    struct Case {
        const char* what;
        std::string line;
        TaxSchemeResult result;
        std::string id;  // of the entry on Loaded
        // Both are digit characters, '1' and not the number 1. For refused lines they are 0 and
        // are not compared.
        char place, tax;
    };
    // "*1;" takes positions 0 to 2, so 97 characters of text fill 3 to 99 and the second separator
    // falls on 100, the last position accepted. One more 't' moves it to 101.
    const std::string text97(97, 't');
    // In the case with \xC0 the literal is split before the 2, because a hex escape takes in every
    // hex digit that follows and would swallow it.
    const std::vector<Case> cases = {
        {"the example", "*2;VAT;1,1", TaxSchemeResult::Loaded, "2", '1', '1'},
        {"empty identifier", "*;x;1,2", TaxSchemeResult::Loaded, "", '1', '2'},
        {"7-character identifier", "*1234567;x;4,4", TaxSchemeResult::Loaded, "1234567", '4', '4'},
        {"8-character identifier", "*12345678;x;1,1", TaxSchemeResult::StructureError, "", 0, 0},
        {"only the star", "*", TaxSchemeResult::StructureError, "", 0, 0},
        {"no separator", "*1 x 1,1", TaxSchemeResult::StructureError, "", 0, 0},
        {"no second separator", "*1;x 1,1", TaxSchemeResult::StructureError, "", 0, 0},
        {"second separator at 100", "*1;" + text97 + ";2,3", TaxSchemeResult::Loaded, "1", '2', '3'},
        {"second separator at 101", "*1;" + text97 + "t;2,3", TaxSchemeResult::StructureError, "", 0, 0},
        {"nothing after the second", "*1;x;", TaxSchemeResult::ValueError, "", 0, 0},
        {"place only", "*1;x;1", TaxSchemeResult::ValueError, "", 0, 0},
        {"no tax digit", "*1;x;1,", TaxSchemeResult::ValueError, "", 0, 0},
        {"place 5", "*1;x;5,1", TaxSchemeResult::ValueError, "", 0, 0},
        {"place 0", "*1;x;0,1", TaxSchemeResult::ValueError, "", 0, 0},
        {"tax 0", "*1;x;1,0", TaxSchemeResult::ValueError, "", 0, 0},
        {"tax letter", "*1;x;1,a", TaxSchemeResult::ValueError, "", 0, 0},
        {"any separator, anything after the tax", "*1;x;3\xC0" "2;more;text", TaxSchemeResult::Loaded, "1", '3', '2'},
        {"Cyrillic free text", "*9;" + W("НДС 20%") + ";1,1", TaxSchemeResult::Loaded, "9", '1', '1'},
    };
    for (const Case& c : cases) {
        // A new table for each case means that a loaded line is found in entry 0 and that `used`
        // can be only 0 or 1 if the loader keeps its count right.
        TaxSchemeTable table{};
        EXPECT_EQ(LoadTaxScheme(c.line.c_str(), table), c.result) << c.what;
        EXPECT_EQ(table.used, c.result == TaxSchemeResult::Loaded ? 1u : 0u) << c.what;
        // Without exactly one entry there is nothing to compare; the count check above has already
        // reported a wrong number.
        if (table.used != 1) continue;
        EXPECT_EQ(std::string(table.entries[0].id), c.id) << c.what;
        EXPECT_EQ(table.entries[0].place, c.place) << c.what;
        EXPECT_EQ(table.entries[0].tax, c.tax) << c.what;
    }
}

// 100 entries fit; the 101st line is refused with NoRoom, whatever its shape,
// and refused lines use up no entry.
TEST(LoadTaxScheme, HundredEntries) {
    TaxSchemeTable table{};
    for (int i = 0; i < 100; ++i) {
        // A refused line comes before each accepted one. If refused lines took entries too, the
        // table would be full after 50 rounds and the next load would fail.
        EXPECT_EQ(LoadTaxScheme("*1;x;9,9", table), TaxSchemeResult::ValueError);
        ASSERT_EQ(LoadTaxScheme("*1;x;1,1", table), TaxSchemeResult::Loaded);
    }
    EXPECT_EQ(table.used, 100u);
    EXPECT_EQ(LoadTaxScheme("*1;x;1,1", table), TaxSchemeResult::NoRoom);
    // In a table with room this line gives StructureError, so NoRoom here shows that the room is
    // checked before the shape.
    EXPECT_EQ(LoadTaxScheme("*", table), TaxSchemeResult::NoRoom);
    EXPECT_EQ(table.used, 100u);
}

// A catalogue's lines, one after another, through ProcessSprLine: outcome,
// log lines, and the error mark.
TEST(ProcessSprLine, LineKindsAndLogLines) {
    struct Step {
        std::string line;
        SprLineOutcome outcome;
        std::vector<std::string> log;  // UTF-8
    };
    const std::string clear = "Присутствует команда требования очистки старой БД перед загрузкой новой БД";
    Fields later;
    later.scheme = "8";
    Fields dupTaxes;
    dupTaxes.scheme = "7";
    const std::vector<Step> steps = {
        {"$$$CLR", SprLineOutcome::ClearCommand, {clear}},
        {"$$$CLR trailing text", SprLineOutcome::ClearCommand, {clear}},
        {"$$CLR", SprLineOutcome::Unsupported1, {"Cтрока 3 пропущена: в ЮРМ не поддерживается (1)"}},
        {"", SprLineOutcome::Unsupported1, {"Cтрока 4 пропущена: в ЮРМ не поддерживается (1)"}},
        {" 123;", SprLineOutcome::Unsupported1, {"Cтрока 5 пропущена: в ЮРМ не поддерживается (1)"}},
        {"*2;VAT;1,1", SprLineOutcome::TaxScheme, {"Cтрока 6 - загружена налоговая схема 2..."}},
        {"*;x;1,2", SprLineOutcome::TaxScheme, {"Cтрока 7 - загружена налоговая схема ;..."}},
        {"*", SprLineOutcome::TaxScheme, {"Cтрока 8 - ошибка структуры налоговой схемы ..."}},
        {"*3;x;7,7", SprLineOutcome::TaxScheme, {"Cтрока 9 - ошибка значений в налоговой схеме 3..."}},
        {Product(later), SprLineOutcome::Record, {}},  // scheme 8 is defined only below: 0000
        {"*8;x;1,1", SprLineOutcome::TaxScheme, {"Cтрока 11 - загружена налоговая схема 8..."}},
        {Product({}) + ";", SprLineOutcome::Unsupported2, {"Cтрока 12 пропущена: в ЮРМ не поддерживается (2)"}},
        {"*7;a;1,3", SprLineOutcome::TaxScheme, {"Cтрока 13 - загружена налоговая схема 7..."}},
        {"*7;b;2,3", SprLineOutcome::TaxScheme, {"Cтрока 14 - загружена налоговая схема 7..."}},
        {Product(dupTaxes), SprLineOutcome::Record, {"Запись 15. Дублирующиеся налоги", "Запись 15. Дублирующиеся налоги"}},
        {Product(With([](Fields& f) { f.dept = "20"; })), SprLineOutcome::Stop, {"Ошибка в строке 16"}},
    };
    // The table, the error mark and the line number live outside the loop, so each step sees what
    // the earlier ones left, as in one catalogue.
    TaxSchemeTable schemes{};
    bool errorMark = false;
    uint32_t lineNumber = 0;
    for (const Step& s : steps) {
        // A new backend for each step keeps the memo to the messages of this line alone.
        TestBackend ui;
        char record[80] = {};
        // The line is converted to Windows-1251 for the call, and the log is converted back to
        // UTF-8 below so that it can be compared with the literals.
        EXPECT_EQ(ProcessSprLine(W(s.line).c_str(), ++lineNumber, schemes, record, errorMark), s.outcome) << s.line;
        std::vector<std::string> log;
        for (const std::string& l : ui.memo) log.push_back(U(l));
        EXPECT_EQ(log, s.log) << s.line;
        if (lineNumber == 10) {
            EXPECT_EQ(std::string(record + 74), "0000");
        }
        // Only the duplicate taxes of line 15 are a fault.
        EXPECT_EQ(errorMark, lineNumber >= 15) << s.line;
    }
}

}  // namespace
