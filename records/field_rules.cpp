/*
 * Turns the editor's typed texts into the stored forms of a RecordFieldSet. AcceptEditorFields
 * passes each text to AcceptEditorField, which picks the rule for that field and writes the member
 * only if the rule returns no message. The set built this way then goes through WriteCheckMessage
 * before it reaches the caller. Refusals travel upwards as pointers to literal messages, with
 * nullptr meaning accepted.
 */
#include "records/field_rules.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "productdb/field_values.h"
#include "productdb/record_layout.h"
#include "records/pack_record.h"
#include "textio/digits.h"
#include "textio/field_text.h"

bool NormalisePriceText(char* text, char* price) {
    unsigned limit = 8;  // digits before a point; a point allows two more positions
    int point = -1;
    unsigned i = 0;
    for (;; ++i) {
        // The bound grows once a point is met. Without one, nine digits may pass and a tenth is
        // refused when i reaches 10; with one, limit is 10 and eleven characters may pass. So
        // 12345678.12 is taken, but 123456789.12 is refused at i = 12.
        if (i >= limit + 2) return false;
        char& c = text[i];
        if (c == '\0') break;
        if (c == ',') c = '.';
        if (c == '.') {
            if (point >= 0) return false;  // a second point or comma
            point = static_cast<int>(i);
            limit += 2;
        } else if (!IsDigit(c)) {
            return false;
        }
    }
    const unsigned length = i;  // at most 11 characters
    // Cutting a trailing point leaves length as it was, so the next test still sends "12." (point
    // 2, length 3) down the whole-number path.
    if (point >= 0 && static_cast<unsigned>(point) + 1 == length) text[point] = '\0';
    if (point < 0 || static_cast<unsigned>(point) + 1 == length) {
        // Nine digits, the two zeros and the terminator fill exactly the 12 bytes that price must
        // have.
        RightAlignZeroFilled(text, 8, price, 10);  // a ninth digit stays
        std::strcat(price, "00");
        return true;
    }
    // Exactly two digits must follow the point: 12.5 has point 2 and length 4, not 5, and is
    // refused.
    if (static_cast<unsigned>(point) + 3 != length) return false;
    // The three bytes moved are both decimals and the terminator: "7.05" becomes "705", already in
    // hundredths, and is then filled to 0000000705.
    std::memmove(text + point, text + point + 1, 3);  // drop the point, keep the terminator
    RightAlignZeroFilled(text, 10, price, 12);
    return true;
}

static void CopyInto(char* field, size_t size, const std::string& text) {
    std::snprintf(field, size, "%s", text.c_str());
}

// Rules shared by code and barcode: length 1..width, digits, not all zeros.
static const char* AcceptKeyField(const std::string& text, unsigned width, const char* badFormat,
                                  const char* badValue, const char* zeroValue) {
    if (text.empty() || text.size() > width) return badFormat;
    if (!AllDigits(text)) return badValue;
    if (text == std::string(width, '0')) return zeroValue;
    return nullptr;
}

static const char* AcceptTaxes(const std::string& taxes) {
    if (taxes.size() != 4) return "Неверный формат в поле 'Налоги'";
    for (char c : taxes)
        if (c < '0' || c > '4') return "Неверное значение в поле 'Налоги'";
    // The size test has made sure that four characters exist, and the loop that each is '0' to
    // '4', before repeats are looked for.
    const char places[4] = {taxes[0], taxes[1], taxes[2], taxes[3]};
    for (unsigned i = 0; i < 4; ++i)
        if (TaxRepeatedAt(places, i)) return "Дублирующиеся налоги";
    return nullptr;
}

static const char* AcceptPrice(const std::string& typed, char (&field)[12]) {
    char price[32];
    char normalised[12];
    // NormalisePriceText edits its text and expects it not to be empty, so the typed price is
    // bounded here and worked on in a copy.
    if (typed.empty() || typed.size() >= sizeof price) return "Неверный формат или значение в поле 'Цена'";
    std::memcpy(price, typed.c_str(), typed.size() + 1);
    if (!NormalisePriceText(price, normalised)) return "Неверный формат или значение в поле 'Цена'";
    CopyInto(field, sizeof field, normalised);
    return nullptr;
}

static const char* AcceptDept(const std::string& dept) {
    if (dept.empty() || dept.size() > 2) return "Неверный формат в поле 'Отдел'";
    // Digits are tested first, so DepartmentValue only gets one or two digits to convert.
    if (!AllDigits(dept) || !DepartmentAllowed(DepartmentValue(dept.c_str()))) return "Неверное значение в поле 'Отдел'";
    return nullptr;
}

const char* AcceptEditorField(EditorField field, const std::string& text, RecordFieldSet& f) {
    const char* refusal = nullptr;
    switch (field) {
    case EditorField::Price:
        return AcceptPrice(text, f.price);
    case EditorField::Name: {
        // A name is never refused: 45 characters lose the last five, and 5 characters gain 35
        // blanks.
        std::string name = text.substr(0, 40);
        name.resize(40, ' ');
        CopyInto(f.name, sizeof f.name, name);
        return nullptr;
    }
    case EditorField::Code:
        refusal = AcceptKeyField(text, 8, "Неверный формат в поле 'Код'", "Неверное значение в поле 'Код'",
                                 "Нулевое значение в поле 'Код'");
        if (!refusal) CopyInto(f.code, sizeof f.code, text);
        return refusal;
    case EditorField::Barcode:
        refusal = AcceptKeyField(text, 13, "Неверный формат в поле 'Штрих-код'",
                                 "Неверное значение в поле 'Штрих-код'",
                                 "Нулевое значение в поле 'Штрих-код'");
        if (!refusal) CopyInto(f.barcode, sizeof f.barcode, text);
        return refusal;
    case EditorField::Dept:
        refusal = AcceptDept(text);
        if (!refusal) CopyInto(f.dept, sizeof f.dept, text);
        return refusal;
    case EditorField::Taxes:
        refusal = AcceptTaxes(text);
        if (!refusal) CopyInto(f.taxes, sizeof f.taxes, text);
        return refusal;
    }
    return nullptr;
}

const char* AcceptEditorFields(const EditorTextSet& typed, RecordFieldSet& fields, EditorField* refused) {
    const std::pair<EditorField, const std::string*> order[] = {
        {EditorField::Price, &typed.price}, {EditorField::Name, &typed.name},
        {EditorField::Code, &typed.code},   {EditorField::Barcode, &typed.barcode},
        {EditorField::Dept, &typed.dept},   {EditorField::Taxes, &typed.taxes},
    };
    // The rules write into a copy, which starts with the caller's status and old values. A refusal
    // at any field drops the copy with whatever was accepted before it, so the caller never sees a
    // half-changed record.
    RecordFieldSet accepted = fields;
    for (const auto& [field, text] : order) {
        const char* refusal = AcceptEditorField(field, *text, accepted);
        if (!refusal) continue;
        if (refused) *refused = field;
        return refusal;
    }
    // After the field rules only a nine-digit price fails the write check.
    if (const char* refusal = WriteCheckMessage(accepted)) {
        if (refused) *refused = EditorField::Price;
        return refusal;
    }
    fields = accepted;
    return nullptr;
}
