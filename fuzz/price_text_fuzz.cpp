// NormalisePriceText over arbitrary typed prices, in a buffer of exactly
// the text's size (the function rewrites commas in it).
#include <cstring>

#include "fuzz_support.h"
#include "records/field_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzBackend();
    std::vector<char> text = TerminatedCopy(data, size);
    if (text[0] == '\0') return 0;  // the caller refuses an empty text first
    char price[12];
    std::memset(price, 'x', sizeof price);
    if (!NormalisePriceText(text.data(), price)) return 0;
    const size_t length = strnlen(price, sizeof price);
    FUZZ_EXPECT(length == 10 || length == 11);
    for (size_t i = 0; i < length; ++i) FUZZ_EXPECT(price[i] >= '0' && price[i] <= '9');
    return 0;
}
