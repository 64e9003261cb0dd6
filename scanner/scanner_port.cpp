#include "scanner/scanner_port.h"

#include <QFile>
#include <QSerialPort>

#include "scanner/port_names.h"
#include "scanner/scanner.h"

// ---- Shared state ----------------------------------------------------------------
static QSerialPort* scannerPort = nullptr;  // the open scanner port, or none
static int readTimeoutMs = 0;               // the longest wait of one byte read

// The longest wait for one byte at the given speed: the multiplier (for the
// one byte) plus the constant of the read time-out. Slow lines wait longer so
// that the next character of a burst still arrives within one read.
static int ReadTimeoutFor(uint32_t baud) {
    switch (baud) {
        case 1200: return 50 + 50;
        case 38400: return 14 + 14;
        case 57600: return 10 + 10;
        case 115200: return 10 + 107;
        case 230400: return 100 + 100;
        default: return 20 + 20;  // 2400 to 19200
    }
}

// Applies 8 data bits, no parity, one stop bit at the speed; false when the
// driver refuses one of them. Flow control stays as opening set it (none).
static bool ApplyLineSettings(QSerialPort& port, uint32_t baud) {
    return port.setBaudRate(static_cast<qint32>(baud)) &&
           port.setDataBits(QSerialPort::Data8) && port.setParity(QSerialPort::NoParity) &&
           port.setStopBits(QSerialPort::OneStop);
}

// Qt reads the settings and keeps the time-outs itself, so refused line
// settings are the one failure after the open. A port still open is closed
// first.
PortOpenResult OpenScannerPort(int portNumber, uint32_t baud) {
    if (portNumber < 1 || portNumber > 16) return PortNumberInvalid;
    CloseScannerPort();
    const std::string path = ScannerDevicePath(portNumber);
    // A missing device is known without Qt's lock file, whose creation and
    // sync would cost each of the 16 ports probed at start-up a disk write.
    if (path.empty() || !QFile::exists(QFile::decodeName(path.c_str()))) return PortUnavailable;
    auto* port = new QSerialPort;
    port->setPortName(QFile::decodeName(path.c_str()));
    // Opening takes the port for this program alone: Qt holds a lock file for
    // it and sets the terminal to exclusive use, so a port that another
    // program holds cannot be opened.
    if (!port->open(QIODevice::ReadWrite)) {
        delete port;
        return PortUnavailable;
    }
    scannerPort = port;
    readTimeoutMs = ReadTimeoutFor(baud);
    port->setReadBufferSize(1024);  // the input queue; bounds what a flooding device costs
    if (!ApplyLineSettings(*port, baud)) return PortSettingsFailed;
    port->clear(QSerialPort::Output);  // drop pending output; received bytes stay
    return PortOpened;
}

// Closes the recorded port, if any, dropping its pending output.
void CloseScannerPort() {
    if (!scannerPort) return;
    scannerPort->clear(QSerialPort::Output);
    scannerPort->close();
    delete scannerPort;
    scannerPort = nullptr;
}

// True when one byte was read into `byte` within the port's read time-out.
// No port, a read error or a vanished device count as no byte; none of them
// waits longer than the time-out.
bool ReadScannerByte(char* byte) {
    if (!scannerPort) return false;
    if (scannerPort->bytesAvailable() == 0 && !scannerPort->waitForReadyRead(readTimeoutMs)) {
        scannerPort->clearError();
        return false;
    }
    return scannerPort->read(byte, 1) == 1;
}
