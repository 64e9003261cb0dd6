#include "productdb/record_lookup.h"

#include <cstdio>
#include <cstring>

#include "operation/log.h"
#include "productdb/product_table.h"
#include "textio/field_text.h"
#include "toolkit/services.h"

int32_t FindRecord(KeyKind kind, const char* key, uint32_t count) {
    const FieldSpan field = kind == KeyKind::Code ? CodeField : BarcodeField;
    char search[LookupKeySize];
    RightAlignZeroFilled(key, field.width, search, sizeof search);
    if (std::strlen(search) != field.width) return -1;  // longer than the field: no match possible

    int32_t remembered = -1;
    for (uint32_t i = 0; i < count; ++i) {
        if (std::memcmp(Products.slots[i] + field.offset, search, field.width) != 0) continue;
        if (remembered < 0) {
            remembered = static_cast<int32_t>(i);
            continue;
        }
        char duplicate[80];
        std::snprintf(duplicate, sizeof duplicate, "Есть дублированные коды. Записи %u<->%u",
                      static_cast<unsigned>(remembered + 1), static_cast<unsigned>(i + 1));
        LogLine(duplicate);
        const int answer = tk::AskUser(
            "Взять первый: Да  (Yes)\rИскать далее: Нет (No)\rПрервать      : Отменить (Cancel)",
            duplicate, tk::YesNoCancel);
        if (answer == tk::IdCancel) {
            LogLine("Отказ от продолжения выполнения");
            return -1;
        }
        if (answer == tk::IdYes) return remembered;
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
    for (size_t i = 0; i < 9 && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

bool FirstRecordIndex(KeyKind kind, const char* key, uint32_t count, int64_t* index) {
    if (kind == KeyKind::Number) {
        *index = RecordNumberValue(key) - 1;
        return true;
    }
    *index = FindRecord(kind, key, count);
    return *index >= 0;
}

// ---- Unpacking ---------------------------------------------------------------------

// Copies the field's characters that lie within the line into `out`
// (at least width + 1 bytes), terminated: a field beyond the end of a short
// line is cut short or empty.
static void CopyField(const char* slot, FieldSpan field, char* out) {
    const size_t length = strnlen(slot, SlotSize);
    size_t n = 0;
    if (field.offset < length) {
        n = length - field.offset;
        if (n > field.width) n = field.width;
        std::memcpy(out, slot + field.offset, n);
    }
    out[n] = '\0';
}

// True when the text is exactly `width` characters from `low` to `high`.
static bool AllInRange(const char* text, unsigned width, char low, char high) {
    for (unsigned i = 0; i < width; ++i)
        if (text[i] < low || text[i] > high) return false;  // the terminator fails too
    return true;
}

// The checks of a valid record's fields, in their order.
static bool FieldsWellFormed(const RecordFieldSet& f) {
    if (!AllInRange(f.barcode, BarcodeField.width, '0', '9')) return false;
    if (!AllInRange(f.code, CodeField.width, '0', '9')) return false;
    if (!AllInRange(f.price, PriceField.width, '0', '9')) return false;
    if (!AllInRange(f.dept, DeptField.width, '0', '9')) return false;
    if (!AllInRange(f.taxes, TaxesField.width, '0', '4')) return false;
    return DepartmentAllowed((f.dept[0] - '0') * 10 + (f.dept[1] - '0'));
}

// The name as the editor shows it: exactly 40 characters, every character
// below 33 (blank, control character, end of a short line) a blank.
static void PadName(char* name) {
    bool ended = false;
    for (unsigned i = 0; i < NameField.width; ++i) {
        if (name[i] == '\0') ended = true;
        if (ended || static_cast<unsigned char>(name[i]) < 33) name[i] = ' ';
    }
    name[NameField.width] = '\0';
}

UnpackOutcome UnpackRecord(uint32_t index) {
    const char* slot = Products.slots[index];
    RecordFieldSet& f = RecordFields;
    CopyField(slot, StatusField, f.status);
    CopyField(slot, BarcodeField, f.barcode);
    CopyField(slot, CodeField, f.code);
    CopyField(slot, NameField, f.name);
    CopyField(slot, PriceField, f.price);
    CopyField(slot, DeptField, f.dept);
    CopyField(slot, TaxesField, f.taxes);

    if (f.status[0] != StatusValid) {
        LogLine("Выбранная запись помечена как удаленная");
        f = RecordFieldSet{};
        std::snprintf(f.taxes, sizeof f.taxes, "0000");
        return UnpackOutcome::Deleted;
    }
    if (!FieldsWellFormed(f)) {
        LogLine("Выбранная запись некорректна");
        return UnpackOutcome::Incorrect;
    }
    PadName(f.name);
    return UnpackOutcome::Valid;
}
