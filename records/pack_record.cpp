/*
 * Checks a RecordFieldSet and writes it into the fixed layout of a record line. WriteCheckMessage
 * only judges the set; the packing functions do not call it, so callers run it first.
 * PackRecordLine hands a table slot to PackRecordInto, which clears it and has PackRecordField
 * fill one span at a time.
 */
#include "records/pack_record.h"

#include <cstring>

#include "productdb/field_values.h"
#include "productdb/product_table.h"
#include "records/record_fields.h"
#include "textio/field_text.h"

// The length of a field text, bounded by its buffer.
template <size_t N>
static size_t FieldLength(const char (&text)[N]) {
    // An array without a terminator measures its full size, so an unended 9-byte code counts as 9
    // and fails the width check instead of being read past its end.
    return strnlen(text, N);
}

const char* WriteCheckMessage(const RecordFieldSet& f) {
    if (FieldLength(f.status) > StatusField.width) return "Ошибка записи БД товаров. Ссылочный номер";
    if (FieldLength(f.barcode) > BarcodeField.width) return "Ошибка записи БД товаров. Штрихкод";
    if (FieldLength(f.code) > CodeField.width) return "Ошибка записи БД товаров. Код";
    // A nine-digit price ends here: 123456789 was normalised to 12345678900, eleven characters for
    // a field of ten.
    if (FieldLength(f.price) > PriceField.width) return "Ошибка записи БД товаров. Цена товара";
    if (FieldLength(f.dept) > DeptField.width) return "Ошибка записи БД товаров. Отдел";
    if (FieldLength(f.taxes) > TaxesField.width) return "Ошибка записи БД товаров. Налоги";
    // The length check above has already ensured that dept is terminated within its three bytes.
    if (!DepartmentAllowed(DepartmentValue(f.dept))) return "Ошибка записи БД товаров. Отдел";
    for (size_t i = 0; i < FieldLength(f.taxes); ++i)
        if (f.taxes[i] < '0' || f.taxes[i] > '4') return "Ошибка записи БД товаров. Налоги";
    return nullptr;
}

// Puts the text right-aligned and zero-filled into its field of the line.
template <size_t N>
static void PutDigits(char* line, FieldSpan field, const char (&text)[N]) {
    char value[N + 16];
    char bounded[N + 1];
    std::memcpy(bounded, text, N);
    // Ends the text even when it fills its whole array.
    bounded[N] = '\0';
    RightAlignZeroFilled(bounded, field.width, value, sizeof value);
    // Copies the field's width and no terminator, so the neighbouring field survives: code 123 is
    // written as 00000123.
    std::memcpy(line + field.offset, value, field.width);
}

FieldSpan PackedSpan(EditorField field) {
    switch (field) {
    case EditorField::Price: return PriceField;
    case EditorField::Name: return NameField;
    case EditorField::Code: return CodeField;
    case EditorField::Barcode: return BarcodeField;
    case EditorField::Dept: return DeptField;
    case EditorField::Taxes: return TaxesField;
    }
    return NameField;
}

void PackRecordField(char* line, EditorField field, const RecordFieldSet& f) {
    const FieldSpan span = PackedSpan(field);
    switch (field) {
    case EditorField::Price: PutDigits(line, span, f.price); return;
    case EditorField::Code: PutDigits(line, span, f.code); return;
    case EditorField::Barcode: PutDigits(line, span, f.barcode); return;
    case EditorField::Dept: PutDigits(line, span, f.dept); return;
    case EditorField::Taxes: PutDigits(line, span, f.taxes); return;
    case EditorField::Name: break;
    }
    const size_t nameLength = FieldLength(f.name);
    for (unsigned i = 0; i < NameField.width; ++i) {
        // Without the unsigned cast, Windows-1251 letters above 127 would be negative where char
        // is signed, and the test below would blank them.
        const unsigned char c = i < nameLength ? static_cast<unsigned char>(f.name[i]) : ' ';
        line[NameField.offset + i] = c <= 32 ? ' ' : static_cast<char>(c);
    }
}

void PackRecordInto(char (&line)[SlotSize], const RecordFieldSet& f) {
    // The fields bring no terminator, so these zeros end the line; they also clear what a former
    // line left.
    std::memset(line, 0, SlotSize);
    // The set's own status is not used: packing over a deleted record makes it valid.
    line[StatusField.offset] = StatusValid;
    for (EditorField field : {EditorField::Barcode, EditorField::Code, EditorField::Name,
                              EditorField::Price, EditorField::Dept, EditorField::Taxes})
        PackRecordField(line, field, f);
}

void PackRecordLine(ProductTable& table, uint32_t index, const RecordFieldSet& fields) {
    PackRecordInto(table.slots[index], fields);
}
