#include "records/record_texts.h"

#include <cstdio>

#include "productdb/field_values.h"
#include "productdb/record_layout.h"
#include "textio/field_text.h"

// The field's characters from the line (fewer when the line is shorter).
static std::string FieldText(const char* line, FieldSpan span) { return std::string(FieldWithin(line, span)); }

static std::string Stripped(const char* line, FieldSpan span) {
    char text[32];
    std::snprintf(text, sizeof text, "%s", FieldText(line, span).c_str());
    StripLeadingZeros(text, '0');
    return text;
}

RecordTexts ShownRecordTexts(const char* line) {
    RecordTexts t;
    t.deleted = line[StatusField.offset] == StatusDeleted;
    t.barcode = Stripped(line, BarcodeField);
    t.code = Stripped(line, CodeField);
    t.name = FieldText(line, NameField);
    t.name.erase(t.name.find_last_not_of(' ') + 1);
    char price[23];
    const std::string digits = FieldText(line, PriceField);
    t.price = FormatPriceText(digits.c_str(), price) == TextConverted ? price : digits;
    t.dept = Stripped(line, DeptField);
    t.taxes = FieldText(line, TaxesField);
    return t;
}
