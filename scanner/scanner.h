#pragma once
// The serial barcode scanner link. Polled on the window thread between event
// pumps; at most one port is open at a time.

#include <cstdint>

// ---- Shared state ----------------------------------------------------------------
extern uint8_t PortNumbers[17];     // entry i: port number shown by entry i of `com`
extern int ScannerPortIndex;        // selected position of `com`, 0 = "Нет"
extern uint32_t ScannerBaud;        // one of the nine speeds
extern int ScannerStop;             // 1 ends the main window's polling
extern int ScannerSettingsChanged;  // 1 makes the polling reopen the port

inline constexpr uint32_t ScannerSpeeds[9] = {1200, 2400, 4800, 9600, 19200,
                                              38400, 57600, 115200, 230400};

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
enum BarcodeResult : int {
    BarcodeRead = 0,  // a barcode text (maybe empty) is in `text` (at least 14 bytes)
    NoBarcode = 1,    // nothing arrived or the burst did not end in time
};
BarcodeResult ReadBarcode(char* text);
// The polling that puts scanned barcodes into a field: scanner/poll_scanner.h.
