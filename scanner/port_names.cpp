#include "scanner/port_names.h"

#include <cstdio>
#include <string_view>

#include "textio/os_files.h"
#include "textio/work_directory.h"

#ifdef _WIN32

std::string ScannerDevicePath(int portNumber) {
    if (portNumber < 1 || portNumber > 16) return {};
    return "\\\\.\\COM" + std::to_string(portNumber);
}

#else

namespace {

// Longest device path accepted from ports.cfg; a longer line names no port.
constexpr size_t MaxDevicePath = 255;

// The mapping used when there is no ports.cfg.
std::string DefaultDevicePath(int portNumber) {
    if (portNumber <= 4) return "/dev/ttyS" + std::to_string(portNumber - 1);
    if (portNumber <= 12) return "/dev/ttyUSB" + std::to_string(portNumber - 5);
    return "/dev/ttyACM" + std::to_string(portNumber - 13);
}

// Reads the next line (up to LF, without it) into `line`; false at the end of
// the file. A line longer than MaxDevicePath is read to its end and comes back
// empty, so that it names no port and never overruns anything.
bool ReadConfigLine(std::FILE* file, std::string& line) {
    line.clear();
    bool tooLong = false;
    int c = std::getc(file);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::getc(file)) {
        if (line.size() == MaxDevicePath) tooLong = true;
        if (!tooLong) line.push_back(static_cast<char>(c));
    }
    if (tooLong) line.clear();
    return true;
}

// The line without surrounding blanks and a CR left by a Windows editor.
std::string Trimmed(const std::string& line) {
    constexpr std::string_view blanks = " \t\r";
    const size_t first = line.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    const size_t last = line.find_last_not_of(blanks);
    return line.substr(first, last - first + 1);
}

}  // namespace

// The path is only ever handed to the serial port driver to be opened as a
// terminal device; it is never executed or written to as a file.
std::string ScannerDevicePath(int portNumber) {
    if (portNumber < 1 || portNumber > 16) return {};
    std::FILE* file = OpenPath(InWorkDirectory("ports.cfg").c_str(), "rb");
    if (!file) return DefaultDevicePath(portNumber);
    std::string line;
    bool found = false;
    for (int n = 1; n <= portNumber && (found = ReadConfigLine(file, line)); ++n) {
    }
    std::fclose(file);
    return found ? Trimmed(line) : std::string();
}

#endif
