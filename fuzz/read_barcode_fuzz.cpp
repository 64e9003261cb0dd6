// ReadBarcode over arbitrary byte bursts from the scanner seam: the first
// input byte is the value that stands for a quiet read, the rest is what the
// port delivers read by read. Every burst in the input is read in turn.
#include <cstring>

#include "fuzz_support.h"
#include "scanner/scanner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    FuzzBackend();
    SetScannerBytes(data + 1, size - 1, data[0]);
    for (size_t burst = 0; burst <= size; ++burst) {
        char text[14];
        std::memset(text, 'x', sizeof text);
        if (ReadBarcode(text) != 0) {
            // A quiet line ends the bursts; one that did not end in time may
            // be followed by more.
            continue;
        }
        const size_t length = strnlen(text, sizeof text);
        FUZZ_EXPECT(length <= 13);
        for (size_t i = 0; i < length; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            FUZZ_EXPECT(c >= 0x20 && c < 0x80);
        }
    }
    return 0;
}
