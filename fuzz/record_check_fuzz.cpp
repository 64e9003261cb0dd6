// CommonRecordCheck in both message variants, and the partial-line rules
// that share its code (DigitLineCheck, OptLineCheck), over arbitrary lines
// in buffers of exactly their size. The first input byte picks the variant
// and the digit line's width.
#include "checks/record_check.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    FuzzBackend();
    const std::vector<char> line = TerminatedCopy(data + 1, size - 1);
    const RecordCheckVariant variant =
        data[0] & 1 ? RecordCheckVariant::Short : RecordCheckVariant::Position;
    CommonRecordCheck(line.data(), size, variant);
    DigitLineCheck(line.data(), data[0] & 2 ? 13 : 8, size);
    OptLineCheck(line.data(), size);
    return 0;
}
