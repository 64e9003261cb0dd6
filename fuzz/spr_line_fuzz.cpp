// The 'SPR' catalogue lines: an arbitrary text cut into lines at LF; lines
// that begin with '*' go to LoadTaxScheme, the others to ConvertSprLine
// with the schemes loaded so far, each in a buffer of exactly its size.
#include <cstring>

#include "productdb/spr_format.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzBackend();
    TaxSchemeTable schemes{};
    size_t start = 0;
    while (start <= size) {
        const uint8_t* end = static_cast<const uint8_t*>(std::memchr(data + start, '\n', size - start));
        const size_t length = end ? static_cast<size_t>(end - (data + start)) : size - start;
        const std::vector<char> line = TerminatedCopy(data + start, length);
        start += length + 1;
        if (line[0] == '*') {
            const unsigned used = schemes.used;
            const TaxSchemeResult result = LoadTaxScheme(line.data(), schemes);
            FUZZ_EXPECT(schemes.used == used + (result == TaxSchemeResult::Loaded ? 1 : 0));
            FUZZ_EXPECT(schemes.used <= TaxSchemeEntries);
            continue;
        }
        std::vector<char> record(RecordLength + 1, 'x');
        if (ConvertSprLine(line.data(), schemes, record.data()) == SprResult::Converted) {
            FUZZ_EXPECT(std::strlen(record.data()) == RecordLength);
            FUZZ_EXPECT(record[0] == StatusValid);
        }
    }
    return 0;
}
