// The scanner polling: scanned barcodes go into a field of a window.
#include "app/operation_log.h"
#include "scanner/scanner.h"
#include "toolkit/controls.h"
#include "toolkit/services.h"

// Runs as a nested event loop inside the handler that starts it; every other
// event of the window is handled inside its pumping, and the port and speed
// lists act on it only through ScannerSettingsChanged and ScannerStop. With
// "Нет" selected it waits without a port until a setting changes or
// ScannerStop is set. A port that cannot be opened is reported once and ends
// the polling. Leaves the port closed.
void PollScannerInto(tk::Control& field) {
    CloseScannerPort();
    for (;;) {
        ScannerSettingsChanged = 0;
        PaceAndPump(30);
        if (ScannerPortIndex <= 0) {
            if (ScannerSettingsChanged == 1 || ScannerStop == 1) return;
            continue;
        }
        const int portNumber = ScannerPortIndex <= 16 ? PortNumbers[ScannerPortIndex] : 0;
        if (OpenScannerPort(portNumber, ScannerBaud) != 0) {
            CloseScannerPort();
            tk::ShowModalMessage("Ошибка инициализации порта");
            return;
        }
        for (;;) {
            char barcode[14];
            if (ReadBarcode(barcode) == 0) tk::SetText(field, barcode);
            PaceAndPump(30);
            if (ScannerSettingsChanged == 1) break;
            if (ScannerStop == 1) {
                CloseScannerPort();
                return;
            }
        }
        CloseScannerPort();
    }
}
