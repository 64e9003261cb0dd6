#include "productdb/spr_format.h"

#include <cstdlib>
#include <cstring>

#include "productdb/field_values.h"
#include "textio/digits.h"

namespace {

// One field of a product line: the characters between two separators.
struct Field {
    const char* text;
    size_t length;
};

// The fields that are read, by their number from 1; the rest are ignored.
constexpr unsigned FieldCode = 1, FieldBarcode = 2, FieldName = 3, FieldPrice = 5, FieldDept = 9,
                   FieldScheme = 11;

bool IsTaxDigit(char c) { return c >= '1' && c <= '4'; }

// The field right-aligned in `width` places, '0' filled on the left; the
// caller has checked that it fits. Its own characters are kept as they are.
void RightAlignZeros(Field field, size_t width, char* out) {
    std::memset(out, '0', width - field.length);
    std::memcpy(out + width - field.length, field.text, field.length);
}

}  // namespace

SprLineKind ClassifySprLine(const char* line) {
    if (IsClearCommand(line)) return SprLineKind::ClearCommand;
    if (IsDigit(line[0])) return SprLineKind::Product;
    if (line[0] == '*') return SprLineKind::TaxScheme;
    return SprLineKind::Unsupported;
}

// ---- Tax schemes ------------------------------------------------------------------

TaxSchemeResult LoadTaxScheme(const char* line, TaxSchemeTable& table) {
    if (table.used == TaxSchemeEntries) return TaxSchemeResult::NoRoom;
    const size_t length = std::strlen(line);
    // The identifier ends at the first ';', which must stand at position 1 to 8.
    size_t first = 0;
    for (size_t p = 1; p <= 8 && p < length && first == 0; ++p)
        if (line[p] == ';') first = p;
    if (first == 0) return TaxSchemeResult::StructureError;
    // The free text ends at the next ';', at position 100 at the latest.
    size_t second = 0;
    for (size_t p = first + 1; p <= 100 && p < length && second == 0; ++p)
        if (line[p] == ';') second = p;
    if (second == 0) return TaxSchemeResult::StructureError;
    // Place digit, one separator of any kind, tax digit. Each is read only
    // when the text has not ended before it.
    const char place = line[second + 1];
    if (!IsTaxDigit(place) || line[second + 2] == '\0') return TaxSchemeResult::ValueError;
    const char tax = line[second + 3];
    if (!IsTaxDigit(tax)) return TaxSchemeResult::ValueError;

    TaxSchemeEntry& entry = table.entries[table.used++];
    std::memcpy(entry.id, line + 1, first - 1);
    entry.id[first - 1] = '\0';
    entry.idValue = std::strtol(entry.id, nullptr, 10);  // 7 characters cannot overflow
    entry.place = place;
    entry.tax = tax;
    return TaxSchemeResult::Loaded;
}

// The four tax places of scheme `number`: "0000", then every entry of that
// scheme in table order writes its tax into its place (a later one wins).
static void SchemeTaxes(const TaxSchemeTable& schemes, long number, char* taxes) {
    std::memset(taxes, '0', TaxesField.width);
    for (unsigned i = 0; i < schemes.used; ++i) {
        const TaxSchemeEntry& entry = schemes.entries[i];
        if (entry.idValue == number) taxes[entry.place - '1'] = entry.tax;
    }
}

// ---- Product lines ------------------------------------------------------------------

// 17 separators, or 16 with a digit right after the 16th.
static bool SeparatorCountAccepted(const char* line) {
    unsigned count = 0;
    const char* sixteenth = nullptr;
    for (const char* p = line; *p != '\0'; ++p)
        if (*p == ';' && ++count == 16) sixteenth = p;
    return count == 17 || (count == 16 && IsDigit(sixteenth[1]));
}

// The price field as 10 digits (8 whole units, 2 hundredths): without a
// point the whole field is units; with one, the two characters after the
// first point are the hundredths (a non-digit or a missing one becomes '0',
// further ones are dropped).
static SprResult ConvertPrice(Field field, char* out) {
    const char* point = static_cast<const char*>(std::memchr(field.text, '.', field.length));
    const size_t unitsLength = point ? static_cast<size_t>(point - field.text) : field.length;
    if (unitsLength > 8) return SprResult::FieldTooLong;
    RightAlignZeros({field.text, unitsLength}, 8, out);
    const size_t afterPoint = point ? field.length - unitsLength - 1 : 0;
    for (size_t k = 0; k < 2; ++k) {
        const char c = k < afterPoint ? point[1 + k] : '0';
        out[8 + k] = IsDigit(c) ? c : '0';
    }
    return AllDigits(out, PriceField.width) ? SprResult::Converted : SprResult::InvalidValue;
}

SprResult ConvertSprLine(const char* line, const TaxSchemeTable& schemes, char* record) {
    if (!IsDigit(line[0])) return IsClearCommand(line) ? SprResult::ClearCommand : SprResult::NotRecord;
    if (!SeparatorCountAccepted(line)) return SprResult::WrongSeparatorCount;

    // With at least 16 separators, fields 1 to 11 each end at a ';'.
    Field fields[FieldScheme + 1];
    const char* start = line;
    for (unsigned n = 1; n <= FieldScheme; ++n) {
        const char* end = std::strchr(start, ';');
        fields[n] = {start, static_cast<size_t>(end - start)};
        start = end + 1;
    }

    const Field code = fields[FieldCode];
    if (code.length > CodeField.width) return SprResult::FieldTooLong;
    const Field barcode = fields[FieldBarcode];
    if (barcode.length > BarcodeField.width) return SprResult::FieldTooLong;
    record[StatusField.offset] = StatusValid;
    RightAlignZeros(barcode, BarcodeField.width, record + BarcodeField.offset);
    RightAlignZeros(code, CodeField.width, record + CodeField.offset);
    if (!AllDigits(record, CodeField.offset + CodeField.width)) return SprResult::InvalidValue;

    const Field name = fields[FieldName];
    const size_t nameLength = name.length < NameField.width ? name.length : NameField.width;
    std::memcpy(record + NameField.offset, name.text, nameLength);
    std::memset(record + NameField.offset + nameLength, ' ', NameField.width - nameLength);

    const Field price = fields[FieldPrice];
    if (price.length > 11) return SprResult::FieldTooLong;
    const SprResult priceResult = ConvertPrice(price, record + PriceField.offset);
    if (priceResult != SprResult::Converted) return priceResult;

    const Field dept = fields[FieldDept];
    if (dept.length > DeptField.width) return SprResult::FieldTooLong;
    char* deptText = record + DeptField.offset;
    RightAlignZeros(dept, DeptField.width, deptText);
    if (!AllDigits(deptText, DeptField.width) ||
        !DepartmentAllowed(DepartmentValue(deptText)))
        return SprResult::InvalidValue;

    const Field scheme = fields[FieldScheme];
    if (scheme.length > 8) return SprResult::FieldTooLong;
    char schemeText[9] = {};
    RightAlignZeros(scheme, 8, schemeText);
    if (!AllDigits(schemeText, 8)) return SprResult::InvalidValue;
    SchemeTaxes(schemes, std::strtol(schemeText, nullptr, 10), record + TaxesField.offset);
    record[RecordLength] = '\0';
    return SprResult::Converted;
}
