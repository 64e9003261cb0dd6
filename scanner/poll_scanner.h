#pragma once
// The scanner polling both windows run while a barcode field is open: the
// port chosen in the main window is opened and scanned barcodes go into the
// field, until the window's stop condition holds.

#include <cstdint>
#include <functional>

#include "scanner/scanner_settings.h"

namespace tk { struct Control; }

struct PollingRules {
    uint32_t openPause;        // ms of event pumping before the port is opened
    uint32_t pause;            // ms of event pumping after every read
    std::function<bool()> stopped;  // checked after every pause: true ends the polling
    std::function<bool()> reading;  // false: the port is held but not read (viewing)
    // The main window's lists stay usable: a change of port or speed reopens
    // the port, and with "Нет" chosen any change ends the polling. Without it,
    // a port that cannot be opened or "Нет" leaves the window pumping events
    // until it stops.
    bool followSettings;
    // Called after a barcode (not empty) whose burst held a carriage return
    // (the scanner's Enter) was taken; may be empty.
    std::function<void()> onReturn = nullptr;
};

// Polls the port and speed that `settings` name. Runs as a nested event loop
// inside the handler that starts it; every other event of the window is
// handled inside its pumping. A port that cannot be opened is reported once
// ("Ошибка инициализации порта"). Leaves the port closed.
void PollScannerInto(tk::Control& field, ScannerSettings& settings, const PollingRules& rules);
// The same polling, handing each barcode read to `take` instead of a field.
void PollScanner(ScannerSettings& settings, const PollingRules& rules,
                 const std::function<void(const char* barcode)>& take);
