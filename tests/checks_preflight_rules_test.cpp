// The rules of the check before loading, record by record: the barcode kinds
// and check digits, and the findings and counts of small runs, as tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/barcode_check_digit.h"
#include "checks/preflight_rules.h"
#include "checks/record_check.h"
#include "tests/checks_scenario.h"
#include "tests/test_backend.h"

namespace {

using Lines = std::vector<std::string>;

// The check digit depends on the digits before it, so the right and the wrong form of a code
// expect the same one. For 9780471117094 the weights 1 and 3 in turn give 116 over the first
// twelve digits, and 4 brings that to a multiple of ten.
TEST(BarcodeCheckDigit, KindsAndDigitsOfPublishedCodes) {
    struct Case {
        const char* what;
        const char* barcode;  // as stored, 13 digits
        BarcodeKind kind;
        char expected;        // the check digit it should end in (Checked and InStore)
    } cases[] = {
        {"EAN-8, right", "0000073513537", BarcodeKind::Checked, '7'},
        {"EAN-8, wrong", "0000073513538", BarcodeKind::Checked, '7'},
        {"EAN-13, right", "9780471117094", BarcodeKind::Checked, '4'},
        {"EAN-13, wrong", "9780471117095", BarcodeKind::Checked, '4'},
        {"UPC-A, right", "0036000291452", BarcodeKind::Checked, '2'},
        {"UPC-A, wrong", "0036000291450", BarcodeKind::Checked, '2'},
        {"another EAN-13", "4006381333931", BarcodeKind::Checked, '1'},
        {"8 digits after the zeros is checked", "0000010000007", BarcodeKind::Checked, '7'},
        {"7 digits after the zeros is a short code", "0000001234567", BarcodeKind::Short, 0},
        {"one digit is a short code", "0000000000001", BarcodeKind::Short, 0},
        {"zeros only is no barcode", "0000000000000", BarcodeKind::None, 0},
        {"13 digits from 2: in-store", "2000000000008", BarcodeKind::InStore, '8'},
        {"weight code from 29", "2912345012342", BarcodeKind::InStore, '2'},
        {"12 digits beginning with 2 is no in-store code", "0212345678900", BarcodeKind::Checked, '9'},
    };
    for (const Case& c : cases) {
        // Leading zeros do not count towards the length: "0000010000007" has 8 digits and is
        // checked, "0000001234567" has 7 and is short. An in-store code needs its 2 in the first
        // of the 13 places; "0212345678900" has it in the second.
        EXPECT_EQ(ClassifyBarcode(c.barcode), c.kind) << c.what;
        // Short codes and zeros carry 0 in the table, so no check digit is asked for them.
        if (c.expected) {
            EXPECT_EQ(ExpectedCheckDigit(c.barcode), c.expected) << c.what;
        }
    }
}

// A record with the given barcode, code, name and price (UTF-8 name).
std::string R(char status, const std::string& barcode, const std::string& code, const std::string& name = "Чай",
              const std::string& price = "0000001250") {
    return Rec(status, barcode, code, name, price);
}

struct RulesRun {
    Lines findings;  // "record rule severity first: message", UTF-8
    PreflightTally tally;
};

// Feeds the lines, numbered from 1, to one run of the rules.
RulesRun Feed(const Lines& lines) {
    TestBackend ui;  // nothing may reach the memo: the findings go to the sink alone
    RulesRun run;
    // The run remembers the keys it has met, so one object must see the lines of a file in order,
    // and another file needs a new object.
    PreflightRun rules;
    uint32_t number = 0;
    for (const std::string& text : lines) {
        // In a buffer of exactly its size, so that a read past the line's end is seen.
        std::vector<char> line(text.begin(), text.end());
        // The NUL that ends the line is the last byte of the buffer; an empty line becomes a
        // buffer of this one byte.
        line.push_back('\0');
        // f.first is the earlier record that a repeat is paired with, and 0 where there is none:
        // "3 code-repeat error 1" is record 3 repeating the code of record 1.
        rules.Record(line.data(), ++number, [&run](const Finding& f) {
            run.findings.push_back(std::to_string(f.record) + " " + FindingRuleName(f.rule) + " " +
                                   FindingSeverityName(f.severity) + " " + std::to_string(f.first) + ": " +
                                   U(f.message));
        });
    }
    run.tally = rules.Totals();
    // Checked here for the tests that go through Feed, so a rule that starts to write to the memo
    // fails them.
    EXPECT_TRUE(ui.memo.empty()) << ui.memo.size() << " memo lines";
    return run;
}

// In the stored form, padded with zeros to 13 digits. Their check digits are right, so a record
// built on them gets no barcode finding unless its row repeats the key.
const std::string Ean13 = "9780471117094", Ean8 = "0000073513537", UpcA = "0036000291452";

// The positions in the messages count from 1 over the line: the X in "97804711170X4" is the
// twelfth barcode digit after the one status character, hence 13, and the X in "0000000X" is the
// eighth character of a code that starts at 15, hence 22.
TEST(PreflightRules, FindingsOfSmallRuns) {
    // In the row on deleted records, record 3 is paired with record 1, the first deleted one with
    // its keys, not with 2. Record 4 is itself deleted and is paired with the active record 3, not
    // with 1. The barcode of record 6 was met in the deleted record 4 and in the active record 5;
    // the active one alone is reported, as an error.
    struct Case {
        const char* what;
        Lines lines;
        // Check-digit messages drop the leading zeros of a barcode, while repeat messages keep
        // them at 13 digits.
        Lines findings;
    } cases[] = {
        {"good records with the three published codes give nothing",
         {R('7', Ean13, "00000001"), R('7', Ean8, "00000002"), R('7', UpcA, "00000003")},
         {}},
        {"wrong check digits: the barcode without its leading zeros and the right digit",
         {R('7', "9780471117095", "00000001"), R('7', "0000073513530", "00000002"),
          R('7', "0036000291459", "00000003")},
         {"1 check-digit warning 0: Запись 1. Неверная контрольная цифра штрих-кода 9780471117095, должна быть 4",
          "2 check-digit warning 0: Запись 2. Неверная контрольная цифра штрих-кода 73513530, должна быть 7",
          "3 check-digit warning 0: Запись 3. Неверная контрольная цифра штрих-кода 36000291459, должна быть 2"}},
        {"in-store codes are checked all the same; short codes and zeros are not",
         {R('7', "2000000000001", "00000001"), R('7', "0000000001234", "00000002"),
          R('7', "0000000000000", "00000003")},
         {"1 check-digit warning 0: Запись 1. Неверная контрольная цифра штрих-кода 2000000000001, должна быть 8"}},
        {"a code and a barcode repeated, each at its later records, paired with the first",
         {R('7', Ean13, "00000001"), R('7', Ean8, "00000002"), R('7', Ean13, "00000001"),
          R('7', UpcA, "00000001")},
         {"3 code-repeat error 1: Запись 3. Код 00000001 повторяет запись 1",
          "3 barcode-repeat error 1: Запись 3. Штрих-код 9780471117094 повторяет запись 1",
          "4 code-repeat error 1: Запись 4. Код 00000001 повторяет запись 1"}},
        {"deleted records repeat nothing and get no warnings; a key an active and a deleted record share "
         "is a warning at the later one",
         {R('0', Ean13, "00000001", "", "0000000000"), R('0', Ean13, "00000001", "", "0000000000"),
          R('7', Ean13, "00000001"), R('0', Ean8, "00000001", "", "0000000000"), R('7', Ean8, "00000002"),
          R('7', Ean8, "00000002")},
         {"3 deleted-code warning 1: Запись 3. Код 00000001 есть у удаленной записи 1",
          "3 deleted-barcode warning 1: Запись 3. Штрих-код 9780471117094 есть у удаленной записи 1",
          "4 deleted-code warning 3: Запись 4. Код 00000001 есть у действующей записи 3",
          "5 deleted-barcode warning 4: Запись 5. Штрих-код 0000073513537 есть у удаленной записи 4",
          "6 code-repeat error 5: Запись 6. Код 00000002 повторяет запись 5",
          "6 barcode-repeat error 5: Запись 6. Штрих-код 0000073513537 повторяет запись 5"}},
        {"barcodes of zeros repeat nothing; codes still do",
         {R('7', "0000000000000", "00000001"), R('7', "0000000000000", "00000002"),
          R('7', "0000000000000", "00000002")},
         {"3 code-repeat error 2: Запись 3. Код 00000002 повторяет запись 2"}},
        {"a clear command is a note and keeps its record number",
         {R('7', Ean13, "00000001"), "$$$CLR", R('7', Ean13, "00000002")},
         {"2 clear-command note 0: Присутствует команда требования очистки старой БД перед загрузкой новой БД",
          "3 barcode-repeat error 1: Запись 3. Штрих-код 9780471117094 повторяет запись 1"}},
        {"zero price and blank name, in that order after the check digit",
         {R('7', "9780471117095", "00000001", "", "0000000000")},
         {"1 check-digit warning 0: Запись 1. Неверная контрольная цифра штрих-кода 9780471117095, должна быть 4",
          "1 zero-price warning 0: Запись 1. Нулевая цена",
          "1 blank-name warning 0: Запись 1. Пустое наименование"}},
        {"a letter in the barcode is a structure fault, with no check digit and no repeat",
         {R('7', Ean13, "00000001"), R('7', "97804711170X4", "00000002"), R('7', "97804711170X4", "00000003")},
         {"2 structure error 0: Запись 2, позиция 13. Недопустимый символ",
          "3 structure error 0: Запись 3, позиция 13. Недопустимый символ"}},
        {"structure faults first, then repeats, then warnings; faults as often as the record check logs them",
         {R('7', Ean13, "00000001"),
          Rec('7', "9780471117094", "00000001", "", "0000000000", "05", "1102")},
         {"2 structure error 0: Запись 2. Дублирующиеся налоги",
          "2 structure error 0: Запись 2. Дублирующиеся налоги",
          "2 code-repeat error 1: Запись 2. Код 00000001 повторяет запись 1",
          "2 barcode-repeat error 1: Запись 2. Штрих-код 9780471117094 повторяет запись 1",
          "2 zero-price warning 0: Запись 2. Нулевая цена",
          "2 blank-name warning 0: Запись 2. Пустое наименование"}},
        {"a deleted record's faults count, its note does not",
         {Rec('0', Ean13, "0000000X", "Чай", "0000001250", "05", "5000")},
         {"1 structure error 0: Запись 1, позиция 22. Недопустимый символ",
          "1 structure error 0: Запись 1. Недопустимый налог"}},
        {"an unknown status is a fault; the record takes no part in repeats but is warned about",
         {R('7', Ean13, "00000001"), R('X', Ean13, "00000001", "", "0000000000")},
         {"2 structure error 0: Запись 2, позиция 1. Недопустимый символ",
          "2 zero-price warning 0: Запись 2. Нулевая цена", "2 blank-name warning 0: Запись 2. Пустое наименование"}},
    };
    // The lists are compared whole, so the order and the number of findings matter, and an empty
    // list demands that there be none.
    for (const Case& c : cases) EXPECT_EQ(Feed(c.lines).findings, c.findings) << c.what;
}

// The structure faults are the record check's lines, as many and in its
// order, without its note on a deleted record; a missing name is blank.
TEST(PreflightRules, StructureFaultsAreTheRecordChecksLines) {
    // The first three lines stop before the name; the last two have the full length and carry
    // faults in several fields.
    const Lines faulty = {
        "7" + Ean13 + "00000001",                                      // a short line
        "7",                                                           // ends before the barcode
        "",                                                            // an empty line
        Rec('0', "97804711 7094", "00000001", "Чай", "00000012X0", "17", "1144"),
        Rec('5', "9780471117094", "0000 001", "Чай", "0000001250", "05", "2220"),
    };
    for (const std::string& line : faulty) {
        Lines expected;
        {
            // Collects what the record check logs, which becomes the expected list. The block ends
            // this backend before Feed creates its own.
            TestBackend ui;
            CommonRecordCheck(line.c_str(), 1, RecordCheckVariant::Position);
            for (const std::string& l : ui.memo)
                if (U(l) != "Запись 1 помечена как удаленная") expected.push_back("1 structure error 0: " + U(l));
        }
        // At least two faults per line, so that the comparison also covers their order and cannot
        // pass on an empty list.
        ASSERT_GT(expected.size(), 1u) << line;
        Lines got = Feed({line}).findings;
        // A full record has 78 characters. The longest of the short lines has 1 + 13 + 8 = 22 and
        // ends where the name would begin, so a single blank-name warning follows its faults. It
        // is checked and taken off here, because the record check has no such line.
        if (line.size() < 78) {
            EXPECT_EQ(got.back(), "1 blank-name warning 0: Запись 1. Пустое наименование");
            got.pop_back();
        }
        EXPECT_EQ(got, expected) << line;
    }
}

TEST(PreflightRules, CountsAndSummary) {
    // Eight lines go in. The clear command is the sixth and keeps its number, so the last record
    // is 8 although it is the seventh record.
    const RulesRun run = Feed({R('7', "2000000000008", "00000001"), R('7', "0000000001234", "00000002"),
                          R('7', "0000000000000", "00000003"), R('7', "0000000000000", "00000004", "", "0000000000"),
                          R('0', "0000000000000", "00000005"), "$$$CLR", R('7', Ean13, "00000006"),
                          R('7', "2912345012342", "00000006")});
    const PreflightTally& t = run.tally;
    // The eight lines less the clear command, which is also active plus deleted, 6 + 1.
    EXPECT_EQ(t.records, 7u);
    EXPECT_EQ(t.active, 6u);
    EXPECT_EQ(t.deleted, 1u);
    EXPECT_EQ(t.inStore, 2u);
    EXPECT_EQ(t.shortCodes, 1u);
    EXPECT_EQ(t.noBarcode, 2u);
    EXPECT_EQ(t.errors, 1u);    // the code of record 8
    EXPECT_EQ(t.warnings, 2u);  // the zero price and the blank name of record 4
    Lines summary;
    WritePreflightSummary(t, [&summary](const char* text) { summary.push_back(U(text)); });
    // The one error is enough to make the file unfit.
    EXPECT_EQ(summary, (Lines{"Записей: 7, действующих: 6, удаленных: 1",
                              "Штрих-кодов: внутренних 2, коротких 1, без штрих-кода 2",
                              "Ошибок: 1, предупреждений: 2", "Файл не готов к загрузке в ЮРМ"}));
}

TEST(PreflightRules, AFreshRunForgetsTheKeysOfTheLastOne) {
    // The result is dropped on purpose: within one run, feeding this line again would repeat both
    // the code and the barcode of record 1.
    Feed({R('7', Ean13, "00000001")});
    const RulesRun second = Feed({R('7', Ean13, "00000001")});
    EXPECT_TRUE(second.findings.empty());
    Lines summary;
    WritePreflightSummary(second.tally, [&summary](const char* text) { summary.push_back(U(text)); });
    EXPECT_EQ(summary.back(), "Файл готов к загрузке в ЮРМ");
}

// Every record number a file can have takes part: the last of 59999 repeats the first.
TEST(PreflightRules, RepeatsAcrossTheWholeTable) {
    TestBackend ui;
    PreflightRun run;
    Lines found;
    const auto sink = [&found](const Finding& f) { found.push_back(U(f.message)); };
    // Stops at 59998, since record 59999 is fed below with the content of record 1. The barcodes
    // have at most five digits and so count as short codes, which bring no check-digit warnings.
    for (uint32_t r = 1; r < 59999; ++r) {
        const std::string line = NumberedRec(r);
        run.Record(line.c_str(), r, sink);
    }
    const std::string last = NumberedRec(1);
    run.Record(last.c_str(), 59999, sink);
    // found covers the complete run, so the 59998 records before the last must have given nothing.
    EXPECT_EQ(found, (Lines{"Запись 59999. Код 00000001 повторяет запись 1",
                            "Запись 59999. Штрих-код 0000000000001 повторяет запись 1"}));
}

}  // namespace
