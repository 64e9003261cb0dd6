// Record lookup and unpacking over the product table.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/form1.h"
#include "editor/editor_exchange.h"
#include "productdb/product_table.h"
#include "productdb/record_lookup.h"
#include "records/unpack_record.h"
#include "tests/record_line.h"
#include "tests/test_backend.h"

namespace {

// The table these tests fill, on the heap (about 5 MB), kept from test to test.
ProductTable& Table() {
    // Built on the first call and shared by the tests below. The pointer is const but the table is
    // not, so slots keep what an earlier test wrote; a test must fill the slots it reads before it
    // calls UnpackRecord or FindRecord.
    static const auto table = std::make_unique<ProductTable>();
    return *table;
}

// A valid record line built from its fields (name padded to 40).
std::string Record(const char* status, const char* barcode, const char* code, const std::string& name,
                   const char* price, const char* dept, const char* taxes) {
    // Only the first character of status is used. Price, dept and taxes are joined into one
    // 16-character tail, so "0000001250", "05" and "1200" become "0000001250051200".
    return RecordLine(status[0], barcode, code, name, std::string(price) + dept + taxes);
}

// A full line is 78 characters: status at 0, barcode at 1, code at 14, name at 22, price at 62,
// department at 72 and taxes at 74. The index edits and cuts in the cases below depend on these
// positions.
const std::string kGood = Record("7", "4607001234567", "00000123", "Bread", "0000001250", "05", "1200");

void PutSlot(uint32_t index, const std::string& line) {
    // The whole slot is cleared first, so a line shorter than the previous one is followed by
    // zeros and not by the old tail. The line must fit in SlotSize, as the copy has no check of
    // its own.
    std::memset(Table().slots[index], 0, SlotSize);
    // Copying by size keeps a NUL inside the line and the characters after it, which the
    // NUL-in-the-name case needs.
    std::memcpy(Table().slots[index], line.data(), line.size());
}

// The comment is printed when a check fails. The outcome is compared with the return value and
// also picks the memo line to expect.
struct UnpackCase {
    const char* comment;
    std::string line;
    UnpackOutcome outcome;
};

TEST(UnpackRecord, ClassifiesEveryShapeOfLine) {
    std::string blankPrice = kGood;
    // Position 65 is the fourth digit of the price, which starts at 62, so the price reads "000
    // 001250" while the length stays 78.
    blankPrice[65] = ' ';
    std::string nulInName = kGood;
    // Position 30 is the ninth character of the name, so the line ends there although price,
    // department and taxes still follow in the slot.
    nulInName[30] = '\0';
    // Status decides first between a live and a deleted record: "0", "X" and an all-zero slot
    // count as deleted. The cut to 70 characters leaves 8 of the 10 price digits, the cut to 77
    // leaves three taxes.
    const UnpackCase cases[] = {
        {"valid", kGood, UnpackOutcome::Valid},
        {"taxes 1102 pass: no duplicate rule here", Record("7", "4607001234567", "00000123", "x", "0000001250", "05", "1102"), UnpackOutcome::Valid},
        {"deleted", Record("0", "4607001234567", "00000123", "x", "0000001250", "05", "1200"), UnpackOutcome::Deleted},
        {"status X is deleted", Record("X", "4607001234567", "00000123", "x", "0000001250", "05", "1200"), UnpackOutcome::Deleted},
        {"empty line is deleted", "", UnpackOutcome::Deleted},
        {"blank in the price", blankPrice, UnpackOutcome::Incorrect},
        {"70 characters", kGood.substr(0, 70), UnpackOutcome::Incorrect},
        {"77 characters: one tax missing", kGood.substr(0, 77), UnpackOutcome::Incorrect},
        {"NUL ends the line in the name", nulInName, UnpackOutcome::Incorrect},
        {"letter in the barcode", Record("7", "460700123456a", "00000123", "x", "0000001250", "05", "1200"), UnpackOutcome::Incorrect},
        {"department 17", Record("7", "4607001234567", "00000123", "x", "0000001250", "17", "1200"), UnpackOutcome::Incorrect},
        {"tax 5", Record("7", "4607001234567", "00000123", "x", "0000001250", "05", "5000"), UnpackOutcome::Incorrect},
    };
    for (const UnpackCase& c : cases) {
        // A new backend for each case keeps the memo to this case's output, so its size can be
        // checked as exactly 1 or empty.
        TestBackend ui;
        PutSlot(0, c.line);
        RecordFieldSet fields{};
        EXPECT_EQ(UnpackRecord(Table(), 0, fields), c.outcome) << c.comment;
        // A null pointer stands for a valid record, which must leave the memo empty.
        const char* line = c.outcome == UnpackOutcome::Valid     ? nullptr
                           : c.outcome == UnpackOutcome::Deleted ? "Выбранная запись помечена как удаленная"
                                                                 : "Выбранная запись некорректна";
        if (line) {
            // Stops the test before ui.memo[0] is read from an empty memo; the remaining cases are
            // then not run.
            ASSERT_EQ(ui.memo.size(), 1u) << c.comment;
            EXPECT_EQ(U(ui.memo[0]), line) << c.comment;
        } else {
            EXPECT_TRUE(ui.memo.empty()) << c.comment;
        }
    }
}

TEST(UnpackRecord, SplitsTheFieldsAndMakesTheNameFortyCharacters) {
    TestBackend ui;
    PutSlot(0, Record("7", "4607001234567", "00000123", W("Хлеб\tржаной"), "0000001250", "05", "1200"));
    RecordFieldSet fields{};
    ASSERT_EQ(UnpackRecord(Table(), 0, fields), UnpackOutcome::Valid);
    EXPECT_STREQ(fields.status, "7");
    EXPECT_STREQ(fields.barcode, "4607001234567");
    EXPECT_STREQ(fields.code, "00000123");
    // The tab has become a blank, and the 11 characters of the name are followed by 40 - 11 = 29
    // blanks.
    EXPECT_EQ(U(fields.name), "Хлеб ржаной" + std::string(29, ' '));
    EXPECT_STREQ(fields.price, "0000001250");
    EXPECT_STREQ(fields.dept, "05");
    EXPECT_STREQ(fields.taxes, "1200");
}

TEST(UnpackRecord, EmptiesTheFieldsOfADeletedRecord) {
    TestBackend ui;
    PutSlot(0, Record("0", "4607001234567", "00000123", "x", "0000001250", "05", "1200"));
    RecordFieldSet fields{};
    ASSERT_EQ(UnpackRecord(Table(), 0, fields), UnpackOutcome::Deleted);
    for (const char* field : {fields.status, fields.barcode, fields.code,
                              fields.name, fields.price, fields.dept})
        EXPECT_STREQ(field, "");
    // Taxes are checked apart from the loop because a deleted record leaves them as four zeros,
    // not as an empty string.
    EXPECT_STREQ(fields.taxes, "0000");
}

// ---- FindRecord --------------------------------------------------------------------

void FillThreeWithCode123() {
    // Slots 0, 2 and 3 share code 123, and slots 0 and 3 share barcode 1. Slots 1 and 2 are
    // deleted records, each with a barcode of its own. Slots count from 0, while the questions
    // number records from 1.
    PutSlot(0, Record("7", "0000000000001", "00000123", "a", "0000000100", "00", "0000"));
    PutSlot(1, Record("0", "0000000000002", "00000999", "b", "0000000100", "00", "0000"));
    PutSlot(2, Record("0", "0000000000003", "00000123", "c", "0000000100", "00", "0000"));
    PutSlot(3, Record("7", "0000000000001", "00000123", "d", "0000000100", "00", "0000"));
}

TEST(FindRecord, ZeroFillsTheKeyAndFindsDeletedRecordsToo) {
    TestBackend ui;
    FillThreeWithCode123();
    // "999" is matched as "00000999" in slot 1, and "3" below as the 13-digit "0000000000003" in
    // slot 2. Both slots hold status "0", so deletion does not hide a record from the search.
    EXPECT_EQ(FindRecord(Table(), KeyKind::Code, "999", 4), 1);
    EXPECT_EQ(FindRecord(Table(), KeyKind::Barcode, "3", 4), 2);
    EXPECT_TRUE(ui.questions.empty());
}

TEST(FindRecord, AsksAtEachDuplicateAndTakesTheAnswer) {
    struct Case {
        std::deque<int> answers;
        int32_t found;
        std::vector<std::string> captions;
    };
    // "No" makes the later duplicate the new candidate: after slot 0 against slot 2 (1<->3), the
    // next question sets slot 2 against slot 3 (3<->4). "Yes" then returns slot 2, while a second
    // "No" returns slot 3, the last match. "Cancel" returns -1 at once.
    const Case cases[] = {
        {{tk::IdYes}, 0, {"Есть дублированные коды. Записи 1<->3"}},
        {{tk::IdNo, tk::IdNo}, 3, {"Есть дублированные коды. Записи 1<->3", "Есть дублированные коды. Записи 3<->4"}},
        {{tk::IdNo, tk::IdYes}, 2, {"Есть дублированные коды. Записи 1<->3", "Есть дублированные коды. Записи 3<->4"}},
        {{tk::IdCancel}, -1, {"Есть дублированные коды. Записи 1<->3"}},
    };
    for (const Case& c : cases) {
        TestBackend ui;
        ui.answers = c.answers;
        FillThreeWithCode123();
        EXPECT_EQ(FindRecord(Table(), KeyKind::Code, "123", 4), c.found);
        // Guards the indexing below, and shows that "Yes" or "Cancel" ends the search without a
        // further question.
        ASSERT_EQ(ui.questions.size(), c.captions.size());
        for (size_t i = 0; i < c.captions.size(); ++i)
            EXPECT_EQ(U(ui.questions[i]),
                      c.captions[i] + "|Взять первый: «Да»\rИскать далее: «Нет»\rПрервать: «Отмена»");
        // Cancelling shares the result -1 with a search that finds nothing, but it is told by a
        // memo line, the last one written.
        if (c.found < 0) {
            EXPECT_EQ(U(ui.memo.back()), "Отказ от продолжения выполнения");
        }
    }
}

TEST(FindRecord, BarcodeDuplicatesUseTheSameLine) {
    TestBackend ui;
    ui.answers = {tk::IdYes};
    FillThreeWithCode123();
    EXPECT_EQ(FindRecord(Table(), KeyKind::Barcode, "1", 4), 0);
    // Slots 0 and 3 hold barcode 1, hence 1<->4. The question's caption is also written to the
    // memo, ahead of anything else.
    EXPECT_EQ(U(ui.memo[0]), "Есть дублированные коды. Записи 1<->4");
}

TEST(FindRecord, NotifiesWhenNothingMatches) {
    TestBackend ui;
    FillThreeWithCode123();
    EXPECT_EQ(FindRecord(Table(), KeyKind::Code, "5", 4), -1);
    EXPECT_EQ(FindRecord(Table(), KeyKind::Barcode, "5", 4), -1);
    // The table's records only: slot 3 is not searched with a count of 3.
    EXPECT_EQ(FindRecord(Table(), KeyKind::Code, "123", 1), 0);
    // Two messages for three searches: the last one finds slot 0 and has nothing to report.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(U(ui.messages[0]), "Записи с указанным кодом нет");
    EXPECT_EQ(U(ui.messages[1]), "Записи с указанным штрих-кодом нет");
}

}  // namespace
