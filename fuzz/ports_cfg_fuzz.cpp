// The serial port map ports.cfg over arbitrary contents: the input is
// written as ports.cfg in the work directory (the current one) and every
// port number, those outside 1..16 included, is looked up.
#include <cstdio>

#include "fuzz_support.h"
#include "scanner/port_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzBackend();
    std::FILE* file = std::fopen("ports.cfg", "wb");
    if (!file) return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written) return 0;
    LoadPortMap();
    for (int port = -1; port <= 18; ++port) {
        const std::string device = ScannerDevicePath(port);
        if (port < 1 || port > 16) FUZZ_EXPECT(device.empty());
        FUZZ_EXPECT(device.size() <= 255);
        FUZZ_EXPECT(device.find('\n') == std::string::npos);
    }
    return 0;
}
