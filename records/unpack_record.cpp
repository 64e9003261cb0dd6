#include "records/unpack_record.h"

#include <cstdio>
#include <cstring>

#include "operation/log.h"
#include "productdb/field_values.h"
#include "productdb/product_table.h"
#include "productdb/record_layout.h"
#include "textio/digits.h"

// Copies the field's characters that lie within the line into `out`
// (at least width + 1 bytes), terminated: a field beyond the end of a short
// line is cut short or empty.
static void CopyField(const char* slot, FieldSpan field, char* out) {
    const std::string_view text = FieldWithin(slot, field);
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
}

// True when the text is exactly four characters '0' to '4'.
static bool TaxDigits(const char* text) {
    for (unsigned i = 0; i < TaxesField.width; ++i)
        if (text[i] < '0' || text[i] > '4') return false;  // the terminator fails too
    return true;
}

// The checks of a valid record's fields, in their order.
static bool FieldsWellFormed(const RecordFieldSet& f) {
    if (!AllDigits(f.barcode, BarcodeField.width)) return false;
    if (!AllDigits(f.code, CodeField.width)) return false;
    if (!AllDigits(f.price, PriceField.width)) return false;
    if (!AllDigits(f.dept, DeptField.width)) return false;
    if (!TaxDigits(f.taxes)) return false;
    return DepartmentAllowed(DepartmentValue(f.dept));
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

UnpackOutcome UnpackRecord(const ProductTable& table, uint32_t index, RecordFieldSet& f) {
    const char* slot = table.slots[index];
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
