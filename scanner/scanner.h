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

// 0 open and set up; 1 port number outside 1..16 (nothing opened); 3 no such
// port, or it cannot be opened (missing, no permission, held by another
// program); 4..7 settings or time-outs could not be read or applied (the port
// stays open and recorded). Callers treat every non-zero code alike. The
// device of each port number: scanner/port_names.h.
int OpenScannerPort(int portNumber, uint32_t baud);
// Closes the recorded port, if any.
void CloseScannerPort();
// One read of at most one byte within the port's read time-out.
bool ReadScannerByte(char* byte);
// 0: a barcode text (maybe empty) is in `text` (at least 14 bytes);
// 1: nothing arrived or the burst did not end in time.
int ReadBarcode(char* text);
// The polling that puts scanned barcodes into a field: scanner/poll_scanner.h.
