// The serial port for fuzzing: no device is ever opened, and reads hand out
// the fuzz input's bytes. Stands in for scanner/scanner_port.cpp, which the
// fuzz targets are linked without.
#include "fuzz_support.h"
#include "scanner/scanner.h"

// ---- Shared state ----------------------------------------------------------------
static const uint8_t* scannerBytes = nullptr;
static size_t scannerCount = 0;
static size_t scannerNext = 0;
static int scannerSilence = -1;

void SetScannerBytes(const uint8_t* data, size_t size, int silence) {
    scannerBytes = data;
    scannerCount = size;
    scannerNext = 0;
    scannerSilence = silence;
}

PortOpenResult OpenScannerPort(int portNumber, uint32_t) {
    return portNumber < 1 || portNumber > 16 ? PortNumberInvalid : PortUnavailable;
}

void CloseScannerPort() {}

bool ReadScannerByte(char* byte) {
    if (scannerNext >= scannerCount) return false;
    const uint8_t next = scannerBytes[scannerNext++];
    if (next == scannerSilence) return false;
    *byte = static_cast<char>(next);
    return true;
}
