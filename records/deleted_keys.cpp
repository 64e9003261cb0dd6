#include "records/deleted_keys.h"

#include <cstdio>
#include <string_view>

#include "productdb/field_values.h"
#include "productdb/product_table.h"
#include "productdb/record_layout.h"
#include "textio/field_text.h"
#include "toolkit/services.h"

namespace {

// The number of the first record marked deleted whose field holds the typed
// digits as stored (zero-filled to the field's width), `own` aside; 0 when
// there is none.
uint32_t DeletedRecordWith(const ProductTable& table, const char* typed, FieldSpan field, uint32_t own) {
    char key[16];
    if (typed[0] == '\0' || RightAlignZeroFilled(typed, field.width, key, sizeof key) != field.width) return 0;
    for (uint32_t slot = 0; slot < table.count; ++slot) {
        const char* line = table.slots[slot];
        if (slot != own && line[0] == StatusDeleted && FieldWithin(line, field) == std::string_view(key, field.width))
            return slot + 1;
    }
    return 0;
}

// The typed digits as the editor shows them: without leading zeros.
void Shown(const char* typed, char (&shown)[16]) {
    std::snprintf(shown, sizeof shown, "%s", typed);
    StripLeadingZeros(shown, '0');
}

}  // namespace

void WarnOfKeysOfDeletedRecords(const ProductTable& table, const RecordFieldSet& fields, uint32_t own) {
    char shown[16], message[96];
    if (const uint32_t record = DeletedRecordWith(table, fields.code, CodeField, own)) {
        Shown(fields.code, shown);
        std::snprintf(message, sizeof message, "Код %s есть у удаленной записи %u", shown, record);
        tk::ShowModalMessage(message);
    }
    if (const uint32_t record = DeletedRecordWith(table, fields.barcode, BarcodeField, own)) {
        Shown(fields.barcode, shown);
        std::snprintf(message, sizeof message, "Штрих-код %s есть у удаленной записи %u", shown, record);
        tk::ShowModalMessage(message);
    }
}
