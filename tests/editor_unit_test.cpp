// The record editor's field rules and the packing of a record line.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "productdb/product_table.h"
#include "records/field_rules.h"
#include "records/pack_record.h"
#include "tests/test_backend.h"

namespace {

// The table these tests fill, on the heap (about 5 MB), kept from test to test.
ProductTable& Table() {
    // Built on the first call and shared by all later ones, so slots still hold what an earlier
    // test packed. A test can rely only on slots it has written itself.
    static const auto table = std::make_unique<ProductTable>();
    return *table;
}

// One typed price and the text expected for it: the amount in hundredths, zero-filled to ten
// digits, so "12" becomes 1200 and is stored as "0000001200". Nine typed digits give eleven
// characters, one more than that width.
struct PriceCase {
    const char* typed;
    const char* stored;  // nullptr: refused
};

// The price rule: up to eight digits, one separator, none or two decimals.
const PriceCase kPrices[] = {
    {"12", "0000001200"},
    {"12.", "0000001200"},
    {"12,50", "0000001250"},   // a comma is a point
    {"12.50", "0000001250"},
    {".50", "0000000050"},
    {"0", "0000000000"},
    {".", "0000000000"},       // a point alone is an empty price of 0.00
    {"12345678", "1234567800"},
    {"12345678.99", "1234567899"},
    {"123456789", "12345678900"},   // nine digits pass; the write check refuses them
    {"123456789.", "12345678900"},
    {"12.5", nullptr},         // one decimal
    {"1,234", nullptr},        // three decimals
    {"1.2.34", nullptr},       // two points
    {"1,2.34", nullptr},       // a comma and a point
    {"1234567890", nullptr},   // ten digits
    {"123456789.12", nullptr}, // nine digits with decimals
    {"12a", nullptr},
    {"-12", nullptr},
    {" 12", nullptr},
    {"12.5x", nullptr},
};

TEST(EditorPriceRule, NormalisesOrRefusesEachTypedPrice) {
    for (const PriceCase& c : kPrices) {
        // The rule edits its input in place, so each literal is copied into a writable buffer
        // first.
        char text[32];
        std::snprintf(text, sizeof text, "%s", c.typed);
        // Twelve bytes hold the longest result, the eleven digits of "12345678900", and its
        // terminator. The starting text makes an accepted row fail if the rule returns true
        // without storing a price.
        char price[12] = "unchanged";
        const bool accepted = NormalisePriceText(text, price);
        // For a refused row only the return value is checked; what the price buffer then holds is
        // left open.
        if (!c.stored) {
            EXPECT_FALSE(accepted) << c.typed;
            continue;
        }
        EXPECT_TRUE(accepted) << c.typed;
        EXPECT_STREQ(price, c.stored) << c.typed;
    }
}

TEST(EditorPriceRule, TurnsCommasIntoPointsInItsInput) {
    char text[] = "12,50";
    char price[12];
    ASSERT_TRUE(NormalisePriceText(text, price));
    EXPECT_STREQ(text, "1250");  // the point was scanned, then dropped
    // A refusal also changes the input: the commas have become points, but nothing is dropped, so
    // a caller cannot expect to find the typed text again.
    char refused[] = "1,2,3";
    EXPECT_FALSE(NormalisePriceText(refused, price));
    EXPECT_STREQ(refused, "1.2.3");
}

// Only the name goes through W, since it may hold Cyrillic letters; the other fields in these
// tests are plain ASCII.
EditorTextSet Typed(const char* name, const char* price, const char* code, const char* barcode,
                    const char* dept, const char* taxes) {
    return EditorTextSet{W(name), price, code, barcode, dept, taxes};
}

struct FieldCase {
    const char* comment;
    EditorTextSet typed;
    const char* refusal;  // UTF-8, nullptr: accepted
};

TEST(EditorFieldRules, RefusesTheFirstBadFieldInTableOrder) {
    // The "bad price first" row has every field after the name wrong and still expects the price
    // message, which pins the price as the first check. The other refused rows spoil a single
    // field. In the taxes, "1120" repeats the 1 and is refused, while "1020" repeats only the zero
    // and passes.
    const FieldCase cases[] = {
        {"all good", Typed("Хлеб", "12,50", "123", "4607001234567", "16", "1234"), nullptr},
        {"empty price", Typed("a", "", "1", "1", "0", "0000"), "Неверный формат или значение в поле 'Цена'"},
        {"bad price first", Typed("a", "1.2.34", "", "", "", ""), "Неверный формат или значение в поле 'Цена'"},
        {"empty code", Typed("a", "1", "", "1", "0", "0000"), "Неверный формат в поле 'Код'"},
        {"long code", Typed("a", "1", "123456789", "1", "0", "0000"), "Неверный формат в поле 'Код'"},
        {"letter in code", Typed("a", "1", "12a", "1", "0", "0000"), "Неверное значение в поле 'Код'"},
        {"zero code", Typed("a", "1", "00000000", "1", "0", "0000"), "Нулевое значение в поле 'Код'"},
        {"short zero code passes", Typed("a", "1", "0", "1", "0", "0000"), nullptr},
        {"long barcode", Typed("a", "1", "1", "12345678901234", "0", "0000"), "Неверный формат в поле 'Штрих-код'"},
        {"blank in barcode", Typed("a", "1", "1", "12 4", "0", "0000"), "Неверное значение в поле 'Штрих-код'"},
        {"zero barcode", Typed("a", "1", "1", "0000000000000", "0", "0000"), "Нулевое значение в поле 'Штрих-код'"},
        {"empty dept", Typed("a", "1", "1", "1", "", "0000"), "Неверный формат в поле 'Отдел'"},
        {"dept 17", Typed("a", "1", "1", "1", "17", "0000"), "Неверное значение в поле 'Отдел'"},
        {"dept 1a", Typed("a", "1", "1", "1", "1a", "0000"), "Неверное значение в поле 'Отдел'"},
        {"dept 123", Typed("a", "1", "1", "1", "123", "0000"), "Неверный формат в поле 'Отдел'"},
        {"taxes 123", Typed("a", "1", "1", "1", "0", "123"), "Неверный формат в поле 'Налоги'"},
        {"taxes 5000", Typed("a", "1", "1", "1", "0", "5000"), "Неверное значение в поле 'Налоги'"},
        {"taxes 1120", Typed("a", "1", "1", "1", "0", "1120"), "Дублирующиеся налоги"},
        {"taxes 1020", Typed("a", "1", "1", "1", "0", "1020"), nullptr},
        {"taxes 0000", Typed("a", "1", "1", "1", "0", "0000"), nullptr},
    };
    for (const FieldCase& c : cases) {
        // A fresh zeroed record for each row keeps values accepted in one row out of the next.
        RecordFieldSet fields{};
        const char* refusal = AcceptEditorFields(c.typed, fields);
        if (!c.refusal) {
            EXPECT_EQ(refusal, nullptr) << c.comment << ": " << U(refusal ? refusal : "");
        } else {
            // ASSERT leaves the whole test here, so the next line never converts a null message;
            // the remaining rows are then not run.
            ASSERT_NE(refusal, nullptr) << c.comment;
            EXPECT_EQ(U(refusal), c.refusal) << c.comment;
        }
    }
}

TEST(EditorFieldRules, ARefusalLeavesTheRecordAsItWas) {
    // Price and barcode start with old values, name and code start empty, so the test notices both
    // an overwritten field and a newly filled one.
    RecordFieldSet fields{};
    std::snprintf(fields.price, sizeof fields.price, "0000000100");
    std::snprintf(fields.barcode, sizeof fields.barcode, "old");
    // The barcode is refused after price, name and code were accepted.
    ASSERT_NE(AcceptEditorFields(Typed("Сыр", "7", "42", "x", "3", "0001"), fields), nullptr);
    // The typed "7" is a valid price and would be stored as "0000000700". Finding the old value
    // shows that accepted fields are not written to the record before the later ones have passed.
    EXPECT_STREQ(fields.price, "0000000100");
    EXPECT_STREQ(fields.name, "");
    EXPECT_STREQ(fields.code, "");
    EXPECT_STREQ(fields.barcode, "old");
}

TEST(EditorFieldRules, CutsAndPadsTheNameToForty) {
    RecordFieldSet fields{};
    ASSERT_EQ(AcceptEditorFields(Typed(std::string(45, 'n').c_str(), "1", "1", "1", "0", "0000"), fields), nullptr);
    EXPECT_EQ(std::string(fields.name), std::string(40, 'n'));
    // The same record is used again on purpose: it still holds forty letters n, so any left after
    // "abc" would show that the padding does not cover the full width.
    ASSERT_EQ(AcceptEditorFields(Typed("abc", "1", "1", "1", "0", "0000"), fields), nullptr);
    EXPECT_EQ(std::string(fields.name), "abc" + std::string(37, ' '));
}

// ---- Packing ---------------------------------------------------------------------

RecordFieldSet Fields(const char* barcode, const char* code, const std::string& name, const char* price,
                      const char* dept, const char* taxes) {
    // Zeroing also clears the status, which no parameter sets. Each snprintf cuts silently at its
    // field's size, so a too-long value reaches the code under test only as far as the field has
    // room for it.
    RecordFieldSet f{};
    std::snprintf(f.barcode, sizeof f.barcode, "%s", barcode);
    std::snprintf(f.code, sizeof f.code, "%s", code);
    std::snprintf(f.name, sizeof f.name, "%s", name.c_str());
    std::snprintf(f.price, sizeof f.price, "%s", price);
    std::snprintf(f.dept, sizeof f.dept, "%s", dept);
    std::snprintf(f.taxes, sizeof f.taxes, "%s", taxes);
    return f;
}

TEST(PackRecordLine, ZeroFillsNumbersAndBlanksControlCharactersOfTheName) {
    const RecordFieldSet fields = Fields("12345", "123", W("Мол\tоко"), "0000001250", "5", "12");
    // The slot is filled to its last byte with no terminator, so the string comparisons below hold
    // only if packing writes its own end of string.
    std::memset(Table().slots[3], 'x', SlotSize);
    PackRecordLine(Table(), 3, fields);
    // The widths are 1 + 13 + 8 + 40 + 10 + 2 + 4 = 78. The name is seven bytes after W, one per
    // letter, plus 33 blanks; its tab has become a blank rather than being removed.
    const std::string expected = "7" "0000000012345" "00000123" + W("Мол око") +
                                 std::string(33, ' ') + "0000001250" "05" "0012";
    EXPECT_EQ(std::string(Table().slots[3]), expected);
    EXPECT_EQ(std::strlen(Table().slots[3]), 78u);
}

TEST(PackRecordLine, WritesStatusSevenAndAnEmptyRecordAsZeros) {
    RecordFieldSet fields = Fields("", "", "", "", "", "");
    // Packing must ignore the record's own status: '0' is set here, yet the line is expected to
    // start with "7".
    fields.status[0] = '0';
    PackRecordLine(Table(), 0, fields);
    // The 21 zeros are barcode and code (13 + 8), the 16 are price, department and taxes (10 + 2 +
    // 4); an empty name becomes forty blanks.
    EXPECT_EQ(std::string(Table().slots[0]),
              "7" + std::string(21, '0') + std::string(40, ' ') + std::string(16, '0'));
}

TEST(WriteChecks, RefuseTooLongFieldsAndBadValuesInOrder) {
    struct Case {
        const char *barcode, *code, *price, *dept, *taxes, *message;
    };
    // The eleven-digit price is what the price rule produces from nine typed digits. The fourth
    // row adds department 17 to it and still expects the price message, so the price is checked
    // before the department.
    const Case cases[] = {
        {"1", "1", "12345678900", "0", "0000", "Ошибка записи БД товаров. Цена товара"},
        {"1", "1", "1", "17", "0000", "Ошибка записи БД товаров. Отдел"},
        {"1", "1", "1", "0", "0500", "Ошибка записи БД товаров. Налоги"},
        {"1", "1", "12345678900", "17", "5", "Ошибка записи БД товаров. Цена товара"},
        {"1", "1", "1", "16", "1234", nullptr},
    };
    for (const Case& c : cases) {
        const char* message = WriteCheckMessage(Fields(c.barcode, c.code, "n", c.price, c.dept, c.taxes));
        // Null becomes "none" on both sides, so one comparison covers accepted and refused rows
        // and no string is built from a null pointer.
        EXPECT_EQ(message ? U(message) : std::string("none"), c.message ? c.message : "none");
    }
}

}  // namespace
