/*
 * Turns a typed key into a slot index. A record number is converted directly by FirstRecordIndex;
 * a code or barcode goes on to FindRecord, which scans the slots in order and lets the user settle
 * duplicates.
 */
#include "productdb/record_lookup.h"

#include <cstdio>
#include <cstring>

#include "operation/log.h"
#include "productdb/product_table.h"
#include "textio/digits.h"
#include "textio/field_text.h"
#include "toolkit/services.h"

int32_t FindRecord(const ProductTable& table, KeyKind kind, const char* key, uint32_t count) {
    const FieldSpan field = kind == KeyKind::Code ? CodeField : BarcodeField;
    char search[LookupKeySize];
    RightAlignZeroFilled(key, field.width, search, sizeof search);
    if (std::strlen(search) != field.width) return -1;  // longer than the field: no match possible

    int32_t remembered = -1;
    for (uint32_t i = 0; i < count; ++i) {
        // Fields have no separator or terminator between them, so exactly the field's width is
        // compared.
        if (std::memcmp(table.slots[i] + field.offset, search, field.width) != 0) continue;
        // The first match is only remembered; the scan goes on, since a later slot may hold the
        // same key.
        if (remembered < 0) {
            remembered = static_cast<int32_t>(i);
            continue;
        }
        char duplicate[80];
        std::snprintf(duplicate, sizeof duplicate, "Есть дублированные коды. Записи %u<->%u",
                      static_cast<unsigned>(remembered + 1), static_cast<unsigned>(i + 1));
        LogLine(duplicate);
        const int answer = tk::AskUser(
            "Взять первый: «Да»\rИскать далее: «Нет»\rПрервать: «Отмена»",
            duplicate, tk::YesNoCancel);
        if (answer == tk::IdCancel) {
            LogLine("Отказ от продолжения выполнения");
            return -1;
        }
        if (answer == tk::IdYes) return remembered;
        // After No the newer match is the remembered one: with matches in slots 4 and 9 the
        // question names 5<->10, and No returns 9 if nothing more follows.
        remembered = static_cast<int32_t>(i);
    }
    if (remembered < 0)
        NotifyUser(kind == KeyKind::Code ? "Записи с указанным кодом нет"
                                         : "Записи с указанным штрих-кодом нет");
    return remembered;
}

// The decimal value of a record-number text (the main window has checked it:
// 1 to 5 digits); digits only, stopping at the first other character.
static int64_t RecordNumberValue(const char* text) {
    int64_t value = 0;
    for (size_t i = 0; i < 9 && IsDigit(text[i]); ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

bool FirstRecordIndex(const ProductTable& table, KeyKind kind, const char* key, uint32_t count,
                      int64_t* index) {
    // A number is not checked against `count`: "57" gives 56, while "0" gives -1 and still returns
    // true, so the caller must test the range.
    if (kind == KeyKind::Number) {
        *index = RecordNumberValue(key) - 1;
        return true;
    }
    *index = FindRecord(table, kind, key, count);
    return *index >= 0;
}
