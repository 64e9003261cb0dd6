#pragma once
// The serial barcode scanner link: the settings the windows share, the port
// and the barcode reading. Polled on the window thread between event pumps;
// at most one port is open at a time.

#include "scanner/read_barcode.h"      // the barcode from a burst
#include "scanner/scanner_port.h"      // the port itself
#include "scanner/scanner_settings.h"  // the port and speed chosen

// The polling that puts scanned barcodes into a field: scanner/poll_scanner.h.
