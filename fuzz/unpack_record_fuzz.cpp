// UnpackRecord over an arbitrary record line in its table slot.
#include <cstring>

#include "fuzz_support.h"
#include "productdb/product_table.h"
#include "productdb/record_lookup.h"
#include "records/unpack_record.h"

namespace {

// The table whose first slot holds the line.
ProductTable Table;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzBackend();
    // Slots are terminated texts of at most SlotSize - 1 characters.
    const size_t length = size < SlotSize - 1 ? size : SlotSize - 1;
    std::memset(Table.slots[0], 0, SlotSize);
    std::memcpy(Table.slots[0], data, length);
    Table.count = 1;
    RecordFieldSet f{};
    const UnpackOutcome outcome = UnpackRecord(Table, 0, f);

    FUZZ_EXPECT(strnlen(f.status, sizeof f.status) < sizeof f.status);
    FUZZ_EXPECT(strnlen(f.barcode, sizeof f.barcode) < sizeof f.barcode);
    FUZZ_EXPECT(strnlen(f.code, sizeof f.code) < sizeof f.code);
    FUZZ_EXPECT(strnlen(f.name, sizeof f.name) < sizeof f.name);
    FUZZ_EXPECT(strnlen(f.price, sizeof f.price) < sizeof f.price);
    FUZZ_EXPECT(strnlen(f.dept, sizeof f.dept) < sizeof f.dept);
    FUZZ_EXPECT(strnlen(f.taxes, sizeof f.taxes) < sizeof f.taxes);
    if (outcome == UnpackOutcome::Valid) FUZZ_EXPECT(std::strlen(f.name) == NameField.width);
    if (outcome == UnpackOutcome::Deleted) FUZZ_EXPECT(std::strcmp(f.taxes, "0000") == 0);
    return 0;
}
