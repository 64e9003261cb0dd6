#include "scanner/poll_scanner.h"

#include "operation/log.h"
#include "scanner/scanner.h"
#include "toolkit/controls.h"
#include "toolkit/services.h"

// Opens the port selected in the main window at the selected speed; false,
// with the port closed and the failure shown, when it cannot be opened.
static bool OpenSelectedPort(const ScannerSettings& settings) {
    const int portNumber = settings.portIndex <= 16 ? settings.portNumbers[settings.portIndex] : 0;
    if (OpenScannerPort(portNumber, settings.baud) == PortOpened) return true;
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
static bool ReadBarcodes(const ScannerSettings& settings, const std::function<void(const char*)>& take,
                         const PollingRules& rules) {
    for (;;) {
        char barcode[14];
        bool carriageReturn = false;
        if (rules.reading() && ReadBarcode(barcode, &carriageReturn) == BarcodeRead) {
            take(barcode);
            if (carriageReturn && barcode[0] != '\0' && rules.onReturn) rules.onReturn();
        }
        PaceAndPump(rules.pause);
        if (rules.followSettings && settings.changed) return true;
        if (rules.stopped()) return false;
    }
}

void PollScannerInto(tk::Control& field, ScannerSettings& settings, const PollingRules& rules) {
    PollScanner(settings, rules, [&field](const char* barcode) { tk::SetText(field, barcode); });
}

void PollScanner(ScannerSettings& settings, const PollingRules& rules,
                 const std::function<void(const char* barcode)>& take) {
    CloseScannerPort();  // whoever had it open
    for (;;) {
        // Only the polling that follows the settings consumes their change;
        // the editor leaves it to the main window's polling around it.
        if (rules.followSettings) settings.changed = false;
        PaceAndPump(rules.openPause);
        if (settings.portIndex <= 0) {
            if (!rules.followSettings) return PumpUntilStopped(rules);
            if (settings.changed || rules.stopped()) return;
            continue;
        }
        if (!OpenSelectedPort(settings)) {
            if (!rules.followSettings) PumpUntilStopped(rules);
            return;
        }
        const bool reopen = ReadBarcodes(settings, take, rules);
        CloseScannerPort();
        if (!reopen) return;
    }
}
