#include "scanner/port_names.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "textio/regular_file.h"
#include "textio/work_directory.h"

namespace {

// Longest device path accepted from ports.cfg; a longer line names no port.
constexpr size_t MaxDevicePath = 255;
// At most this much of ports.cfg is read: sixteen lines of the longest path
// and CR LF. A larger file (or one without line ends) cannot hang the start.
constexpr size_t MaxConfigBytes = 16 * (MaxDevicePath + 2);

// The map read from ports.cfg at start-up.
struct PortMap {
    bool fromFile = false;    // false: the default table applies
    std::string devices[16];  // port n at [n - 1]; empty: no such port
};
PortMap portMap;

// The mapping used when there is no ports.cfg.
std::string DefaultDevicePath(int portNumber) {
    if (portNumber <= 4) return "/dev/ttyS" + std::to_string(portNumber - 1);
    if (portNumber <= 12) return "/dev/ttyUSB" + std::to_string(portNumber - 5);
    return "/dev/ttyACM" + std::to_string(portNumber - 13);
}

// The line without surrounding blanks and a CR left by a Windows editor; an
// over-long line names no port, so it never overruns anything.
std::string DevicePathOf(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > MaxDevicePath) return {};
    constexpr std::string_view blanks = " \t\r";
    const size_t first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const size_t last = line.find_last_not_of(blanks);
    return std::string(line.substr(first, last - first + 1));
}

}  // namespace

void LoadPortMap() {
    portMap = {};
    // Only a regular file is read: a FIFO or a device as ports.cfg would
    // block the start or never end.
    std::FILE* file = OpenRegularFile(InWorkDirectory("ports.cfg").c_str());
    if (!file) return;
    portMap.fromFile = true;
    std::string bytes(MaxConfigBytes + 1, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    const bool cut = bytes.size() > MaxConfigBytes;  // the last line read may be cut short
    std::string_view rest(bytes.data(), std::min(bytes.size(), MaxConfigBytes));
    for (std::string& device : portMap.devices) {
        if (rest.empty()) break;
        const size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            if (!cut) device = DevicePathOf(rest);  // the last line, without LF
            break;
        }
        device = DevicePathOf(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
}

// The path is only ever handed to the serial port driver to be opened as a
// terminal device; it is never executed or written to as a file.
std::string ScannerDevicePath(int portNumber) {
    if (portNumber < 1 || portNumber > 16) return {};
    if (!portMap.fromFile) return DefaultDevicePath(portNumber);
    return portMap.devices[portNumber - 1];
}
