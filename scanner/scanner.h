#pragma once
// The serial barcode scanner link: the settings the windows share, the port
// and the barcode reading. Polled on the window thread between event pumps;
// at most one port is open at a time.

#include <cstdint>

#include "scanner/read_barcode.h"   // the barcode from a burst
#include "scanner/scanner_port.h"   // the port itself

// ---- Shared state ----------------------------------------------------------------
extern uint8_t PortNumbers[17];     // entry i: port number shown by entry i of `com`
extern int ScannerPortIndex;        // selected position of `com`, 0 = "Нет"
extern uint32_t ScannerBaud;        // one of the nine speeds
extern int ScannerStop;             // 1 ends the main window's polling
extern int ScannerSettingsChanged;  // 1 makes the polling reopen the port

inline constexpr uint32_t ScannerSpeeds[9] = {1200, 2400, 4800, 9600, 19200,
                                              38400, 57600, 115200, 230400};

// The polling that puts scanned barcodes into a field: scanner/poll_scanner.h.
