// ReadTextLine over arbitrary bytes and bounds: the first two bytes of the
// input are the bound, the rest is the file, read line by line to its end
// into a buffer of exactly `bound` bytes.
#include <cstdio>
#include <cstring>
#include <memory>

#include "fuzz_support.h"
#include "textio/line_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint16_t bound = static_cast<uint16_t>(data[0] | data[1] << 8);
    std::vector<char> bytes(data + 2, data + size);
    bytes.push_back('\0');  // fmemopen wants a buffer of at least one byte
    std::FILE* file = fmemopen(bytes.data(), size - 2, "rb");
    if (!file) return 0;
    std::unique_ptr<char[]> buffer(new char[bound]);
    // Each read consumes at least one byte, or ends the file, or reads none
    // because the bound is 0: so the loop ends.
    for (size_t reads = 0; reads <= size; ++reads) {
        const ReadLineResult result = ReadTextLine(file, bound, buffer.get());
        if (result == ReadLineResult::Ok || result == ReadLineResult::BareLineFeed || result == ReadLineResult::EndAfterText)
            FUZZ_EXPECT(strnlen(buffer.get(), bound) < bound);
        if (result == ReadLineResult::EndOfFile) {
            FUZZ_EXPECT(bound > 0 && static_cast<unsigned char>(buffer[0]) == 0xFF);
            break;
        }
        if (bound == 0) {
            FUZZ_EXPECT(result == ReadLineResult::LineTooLong);
            break;
        }
    }
    std::fclose(file);
    return 0;
}
