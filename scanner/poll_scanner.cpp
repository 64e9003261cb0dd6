#include "scanner/poll_scanner.h"

#include "operation/log.h"
#include "scanner/scanner.h"
#include "toolkit/controls.h"
#include "toolkit/services.h"

// Opens the port selected in the main window at the selected speed; false,
// with the port closed and the failure shown, when it cannot be opened.
static bool OpenSelectedPort() {
    const int portNumber = ScannerPortIndex <= 16 ? PortNumbers[ScannerPortIndex] : 0;
    if (OpenScannerPort(portNumber, ScannerBaud) == PortOpened) return true;
    CloseScannerPort();
    tk::ShowModalMessage("Ошибка инициализации порта");
    return false;
}

static void PumpUntilStopped(const PollingRules& rules) {
    do PaceAndPump(rules.pause);
    while (!rules.stopped());
}

// Reads barcodes from the open port and hands them on. True when a setting
// changed (the port is to be reopened), false when the polling stopped.
static bool ReadBarcodes(const std::function<void(const char*)>& take, const PollingRules& rules) {
    for (;;) {
        char barcode[14];
        bool carriageReturn = false;
        if (rules.reading() && ReadBarcode(barcode, &carriageReturn) == BarcodeRead) {
            take(barcode);
            if (carriageReturn && barcode[0] != '\0' && rules.onReturn) rules.onReturn();
        }
        PaceAndPump(rules.pause);
        if (rules.followSettings && ScannerSettingsChanged == 1) return true;
        if (rules.stopped()) return false;
    }
}

void PollScannerInto(tk::Control& field, const PollingRules& rules) {
    PollScanner(rules, [&field](const char* barcode) { tk::SetText(field, barcode); });
}

void PollScanner(const PollingRules& rules, const std::function<void(const char* barcode)>& take) {
    CloseScannerPort();  // whoever had it open
    for (;;) {
        // Only the polling that follows the settings consumes their change;
        // the editor leaves it to the main window's polling around it.
        if (rules.followSettings) ScannerSettingsChanged = 0;
        PaceAndPump(rules.openPause);
        if (ScannerPortIndex <= 0) {
            if (!rules.followSettings) return PumpUntilStopped(rules);
            if (ScannerSettingsChanged == 1 || rules.stopped()) return;
            continue;
        }
        if (!OpenSelectedPort()) {
            if (!rules.followSettings) PumpUntilStopped(rules);
            return;
        }
        const bool reopen = ReadBarcodes(take, rules);
        CloseScannerPort();
        if (!reopen) return;
    }
}
