#pragma once
// Which device is the scanner's serial port n ("Com n" in the port list).
//
// Port n is the n-th line of the text file `ports.cfg` in the work
// directory, one device path a line (for example /dev/ttyUSB0); an empty or
// missing line means there is no port n. Without that file this table applies:
//   ports  1 to  4: /dev/ttyS0   to /dev/ttyS3
//   ports  5 to 12: /dev/ttyUSB0 to /dev/ttyUSB7
//   ports 13 to 16: /dev/ttyACM0 to /dev/ttyACM3

#include <string>

// Reads ports.cfg of the work directory once, at start-up (only a regular
// file, at most 16 lines, of which one over 255 characters names no port);
// ScannerDevicePath answers from what was read.
void LoadPortMap();

// The device path of port n (1 to 16) in the system's own file-name bytes;
// empty when there is no such port.
std::string ScannerDevicePath(int portNumber);
