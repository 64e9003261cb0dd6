#include "records/record_texts.h"

#include <cstring>
#include <string_view>

#include "productdb/field_values.h"
#include "productdb/record_layout.h"
#include "textio/field_text.h"

// The field without its leading zeros ("0" when it holds only zeros or is
// empty); the line's length is measured once for all its fields.
static std::string Stripped(std::string_view field) {
    const size_t first = field.find_first_not_of('0');
    return first == std::string_view::npos ? std::string("0") : std::string(field.substr(first));
}

RecordTexts ShownRecordTexts(const char* line) {
    const size_t length = strnlen(line, RecordLength);
    const auto field = [&](FieldSpan span) { return FieldWithin(line, length, span); };
    RecordTexts t;
    t.deleted = line[StatusField.offset] == StatusDeleted;
    t.barcode = Stripped(field(BarcodeField));
    t.code = Stripped(field(CodeField));
    t.name = field(NameField);
    t.name.erase(t.name.find_last_not_of(' ') + 1);
    char price[23];
    const std::string digits(field(PriceField));
    t.price = FormatPriceText(digits.c_str(), price) == TextConverted ? price : digits;
    t.dept = Stripped(field(DeptField));
    t.taxes = field(TaxesField);
    return t;
}
