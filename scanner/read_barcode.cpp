#include "scanner/read_barcode.h"

#include <cstring>

#include "operation/log.h"
#include "scanner/scanner.h"

// BarcodeRead: the barcode text (at most 13 characters, maybe empty) is in
// `text`, which holds at least 14 bytes; NoBarcode: nothing arrived, or the
// burst did not end within 60 reads. Three empty reads in a row end a burst; between them events are
// pumped for 3 ms. The text ends at its first byte below 0x20 or from 0x80 on
// (the scanner's carriage return, noise), and after 13 characters in any case.
BarcodeResult ReadBarcode(char* text, bool* carriageReturn) {
    char work[100] = {};
    size_t count = 0;
    bool gotData = false;
    int quietCount = 0;
    for (int attempts = 0;;) {
        char byte;
        const bool arrived = ReadScannerByte(&byte);
        if (!arrived && !gotData) return NoBarcode;
        if (arrived) {
            if (count < sizeof work - 1) work[count++] = byte;
            gotData = true;
            quietCount = 1;
        } else if (quietCount <= 2) {
            PaceAndPump(3);
            ++quietCount;
        } else {
            break;  // the burst is over
        }
        if (++attempts >= 60) return NoBarcode;
    }
    work[count] = '\0';
    if (carriageReturn) *carriageReturn = std::memchr(work, '\r', count) != nullptr;
    work[13] = '\0';
    for (char& c : work)
        if (static_cast<signed char>(c) < 0x20) c = '\0';  // bytes from 0x80 on are negative
    std::memcpy(text, work, std::strlen(work) + 1);
    return BarcodeRead;
}
