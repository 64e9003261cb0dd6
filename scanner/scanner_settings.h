#pragma once
// The scanner settings the windows share: the port and the speed chosen in
// the main window, and the flags its polling follows. Part of the program's
// session.

#include <cstdint>

inline constexpr uint32_t ScannerSpeeds[9] = {1200, 2400, 4800, 9600, 19200,
                                              38400, 57600, 115200, 230400};

struct ScannerSettings {
    uint8_t portNumbers[17] = {};  // entry i: port number shown by entry i of `com`
    int portIndex = 0;             // selected position of `com`, 0 = "Нет"
    uint32_t baud = 9600;          // one of the nine speeds
    bool stop = false;             // ends the main window's polling
    bool changed = false;          // makes the polling reopen the port
};
