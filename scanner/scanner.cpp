// The scanner settings shared by the main window, the record editor and the
// start-up.
#include "scanner/scanner.h"

// ---- Shared state ----------------------------------------------------------------
uint8_t PortNumbers[17] = {};
int ScannerPortIndex = 0;
uint32_t ScannerBaud = 9600;
int ScannerStop = 0;
int ScannerSettingsChanged = 0;
