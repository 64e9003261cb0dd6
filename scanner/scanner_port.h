#pragma once
// The one scanner port: opening with the scanner's line settings, reading one
// byte within the read time-out, closing. At most one port is open at a time.

#include <cstdint>

enum PortOpenResult : int {
    PortOpened = 0,         // open and set up
    PortNumberInvalid = 1,  // the number is outside 1..16 (nothing opened)
    PortUnavailable = 3,    // no such port, or it cannot be opened (missing, no
                            // permission, held by another program)
    PortSettingsFailed = 5, // the line settings were refused (the port stays open and recorded)
};
// Opens the port `portNumber` at `baud`. Callers treat every result but
// PortOpened alike. The device of each port number: scanner/port_names.h.
PortOpenResult OpenScannerPort(int portNumber, uint32_t baud);
// Closes the recorded port, if any.
void CloseScannerPort();
// One read of at most one byte within the port's read time-out.
bool ReadScannerByte(char* byte);
