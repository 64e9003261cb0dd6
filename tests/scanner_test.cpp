// The serial scanner link against a pseudo-terminal pair as the scanner; its
// slave side is port 1.
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSerialPort>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/startup.h"
#include "scanner/port_names.h"
#include "scanner/scanner.h"
#include "tests/pty_scanner_fixture.h"
#include "tests/test_backend.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class ScannerLink : public PtyScannerFixture {
protected:
    void SetUp() override {
        PtyScannerFixture::SetUp();
        // Port 1 is the pseudo-terminal, port 2 an empty line, port 3 a device
        // that does not exist; the file ends there.
        WritePortsConfig(slavePath + "\n\n/dev/no-such-scanner-tty\n");
    }

    // The speed the slave side's line is set to.
    speed_t LineSpeed() {
        termios settings{};
        tcgetattr(slave, &settings);
        return cfgetispeed(&settings);
    }
};

// ---- Port numbers and devices -------------------------------------------------

TEST_F(ScannerLink, PortsConfigNamesTheDeviceOfEachPort) {
    WritePortsConfig("  /dev/ttyUSB3 \r\n\r\n/dev/ttyS1\n" + std::string(300, 'x') +
                     "\n/dev/ttyACM0");
    EXPECT_EQ(ScannerDevicePath(1), "/dev/ttyUSB3");  // blanks and CR of a Windows editor
    EXPECT_EQ(ScannerDevicePath(2), "");              // empty line: no port 2
    EXPECT_EQ(ScannerDevicePath(3), "/dev/ttyS1");
    EXPECT_EQ(ScannerDevicePath(4), "");              // an over-long line names no port
    EXPECT_EQ(ScannerDevicePath(5), "/dev/ttyACM0");  // last line without LF
    EXPECT_EQ(ScannerDevicePath(6), "");              // beyond the file
    EXPECT_EQ(ScannerDevicePath(0), "");
    EXPECT_EQ(ScannerDevicePath(17), "");
}

// Sixteen lines of the longest path, each with CR LF, are read whole; what
// comes after them is never read.
TEST_F(ScannerLink, PortsConfigIsReadForSixteenPortsAndNoFurther) {
    std::string config;
    std::vector<std::string> paths;
    for (int port = 1; port <= 16; ++port) {
        paths.push_back("/dev/" + std::string(249 - (port >= 10), 'x') + std::to_string(port));
        config += paths.back() + "\r\n";
    }
    WritePortsConfig(config + "/dev/ttyS0\n" + std::string(100000, 'y'));
    ASSERT_EQ(paths[15].size(), 255u);
    for (int port = 1; port <= 16; ++port) EXPECT_EQ(ScannerDevicePath(port), paths[port - 1]) << port;
    EXPECT_EQ(ScannerDevicePath(17), "");
}

TEST_F(ScannerLink, WithoutPortsConfigTheDefaultTableApplies) {
    std::filesystem::remove(tempDir + "/ports.cfg");
    LoadPortMap();
    const std::pair<int, const char*> table[] = {
        {1, "/dev/ttyS0"},    {4, "/dev/ttyS3"},     {5, "/dev/ttyUSB0"},
        {12, "/dev/ttyUSB7"}, {13, "/dev/ttyACM0"},  {16, "/dev/ttyACM3"},
    };
    for (auto [port, path] : table) EXPECT_EQ(ScannerDevicePath(port), path) << port;
}

TEST_F(ScannerLink, OpenGivesOneOutsideThePortRangeAndThreeForNoDevice) {
    const std::pair<int, int> cases[] = {
        {0, 1}, {17, 1}, {-1, 1},  // outside 1..16: nothing is opened
        {2, 3},                    // empty line in ports.cfg
        {3, 3},                    // the device does not exist
        {4, 3},                    // no line for the port
        {1, 0},
    };
    for (auto [port, code] : cases) {
        EXPECT_EQ(OpenScannerPort(port, 9600), code) << "port " << port;
        CloseScannerPort();
    }
}

TEST_F(ScannerLink, OpenSetsEightBitsNoParityOneStopAtTheSpeed) {
    for (uint32_t baud : ScannerSpeeds) {
        ASSERT_EQ(OpenScannerPort(1, baud), 0) << baud;
        termios settings{};
        ASSERT_EQ(tcgetattr(slave, &settings), 0);
        EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_EQ(settings.c_cflag & (PARENB | CSTOPB), 0u);
        CloseScannerPort();
    }
    ASSERT_EQ(OpenScannerPort(1, 38400), 0);
    EXPECT_EQ(LineSpeed(), static_cast<speed_t>(B38400));
}

TEST_F(ScannerLink, APortHeldElsewhereCannotBeOpened) {
    QSerialPort other;
    other.setPortName(QString::fromStdString(slavePath));
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    EXPECT_NE(OpenScannerPort(1, 9600), 0);
    other.close();

    // And while the scanner holds it, nobody else gets it, until it is closed.
    ASSERT_EQ(OpenScannerPort(1, 9600), 0);
    EXPECT_FALSE(other.open(QIODevice::ReadWrite));
    CloseScannerPort();
    EXPECT_TRUE(other.open(QIODevice::ReadWrite));
}

TEST_F(ScannerLink, AnotherProgramCannotOpenThePortTheScannerHolds) {
    ASSERT_EQ(OpenScannerPort(1, 9600), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {  // the other program: exit status 0 when it got the port
        QSerialPort other;
        other.setPortName(QString::fromStdString(slavePath));
        _exit(other.open(QIODevice::ReadWrite) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST_F(ScannerLink, OpeningAgainClosesThePreviousPort) {
    ASSERT_EQ(OpenScannerPort(1, 9600), 0);
    ASSERT_EQ(OpenScannerPort(1, 19200), 0);  // would be refused if the first were still held
    EXPECT_EQ(LineSpeed(), static_cast<speed_t>(B19200));
}

// ---- Reading -----------------------------------------------------------------

TEST_F(ScannerLink, ReadBarcodeAssemblesOneBurst) {
    struct Case {
        const char* comment;
        std::string sent;
        int result;
        std::string text;
    };
    const Case cases[] = {
        {"13 digits, CR LF", "4600000000019\r\n", 0, "4600000000019"},
        {"20 digits: the first 13", "12345678901234567890", 0, "1234567890123"},
        {"8 digits, CR", "46000001\r", 0, "46000001"},
        {"a control byte ends the text", "1234\x01" "5678\r", 0, "1234"},
        {"a non-ASCII byte ends the text", "12\xC0" "34\r", 0, "12"},
        {"a zero byte ends the text", std::string("77\0" "88\r", 5), 0, "77"},
        {"only CR: an empty barcode", "\r", 0, ""},
        {"a burst of 60 bytes does not end in time", std::string(60, '5'), 1, ""},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(OpenScannerPort(1, 9600), 0);  // read time-outs of 40 ms: quick, with a margin under load
        Send(c.sent);
        char text[14] = "unchanged";
        EXPECT_EQ(ReadBarcode(text), c.result) << c.comment;
        if (c.result == 0) {
            EXPECT_EQ(std::string(text), c.text) << c.comment;
        }
        CloseScannerPort();  // drops the rest of an unfinished burst
        tcflush(slave, TCIFLUSH);
    }
}

TEST_F(ScannerLink, ABurstEndsAtTheThirdEmptyReadWithPacingBetween) {
    ASSERT_EQ(OpenScannerPort(1, 9600), 0);
    Send("123\r");
    char text[14];
    ASSERT_EQ(ReadBarcode(text), 0);
    EXPECT_STREQ(text, "123");
    EXPECT_EQ(backend.paces, 2u);  // PaceAndPump(3) after the first and second empty read
}

TEST_F(ScannerLink, NothingSentGivesOneAtOnceAfterOneReadTimeOut) {
    ASSERT_EQ(OpenScannerPort(1, 9600), 0);
    const auto start = Clock::now();
    char text[14];
    EXPECT_EQ(ReadBarcode(text), 1);
    EXPECT_EQ(backend.paces, 0u);
    EXPECT_LT(Clock::now() - start, 1s);  // one read time-out of 40 ms; generous for load
}

TEST_F(ScannerLink, APauseWithinTheReadTimeOutJoinsTheBurstALongOneSplitsIt) {
    ASSERT_EQ(OpenScannerPort(1, 230400), 0);  // a read waits up to 200 ms
    // The burst's start is sent before the read, so that a slow thread start
    // cannot make the first read find nothing.
    Send("4600");
    std::thread scanner([&] {
        std::this_thread::sleep_for(50ms);
        Send("123\r");
    });
    char text[14];
    EXPECT_EQ(ReadBarcode(text), 0);
    scanner.join();
    EXPECT_STREQ(text, "4600123");

    ASSERT_EQ(OpenScannerPort(1, 57600), 0);  // a read waits up to 20 ms
    Send("4600");
    std::thread slowScanner([&] {
        std::this_thread::sleep_for(400ms);
        Send("123\r");
    });
    EXPECT_EQ(ReadBarcode(text), 0);
    EXPECT_STREQ(text, "4600");
    slowScanner.join();
    EXPECT_EQ(ReadBarcode(text), 0);
    EXPECT_STREQ(text, "123");
}

TEST_F(ScannerLink, AVanishedDeviceReadsAsNothingWithoutHanging) {
    ASSERT_EQ(OpenScannerPort(1, 1200), 0);
    close(master);
    master = -1;
    const auto start = Clock::now();
    char byte;
    char text[14];
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(ReadScannerByte(&byte));
    EXPECT_EQ(ReadBarcode(text), 1);
    EXPECT_LT(Clock::now() - start, 3s);  // at most six read time-outs of 100 ms
    CloseScannerPort();
    EXPECT_FALSE(ReadScannerByte(&byte));  // no port: no byte
}

// ---- The main window's polling -------------------------------------------------

// These run the polling in the main window, driven through its lists the way
// the user drives it; the window is created first.
class ScannerPolling : public ScannerLink {
protected:
    void SetUp() override {
        ScannerLink::SetUp();
        // The start-up takes the current directory as its work directory (and
        // looks there for bd.cfg and log/), so it runs in the temporary one.
        // Its probe lists the pseudo-terminal, port 1, as "Com 1".
        const auto cwd = std::filesystem::current_path();
        std::filesystem::current_path(tempDir);
        CreateMainWindow(session);
        std::filesystem::current_path(cwd);
        session.workDirectory = tempDir;
        backend.messages.clear();  // the start-up's own: no log/ for a trace file
        ASSERT_EQ(session.scanner.portNumbers[1], 1);
        deadline = Clock::now() + 10s;
    }
    void TearDown() override {
        DestroyMainWindow();
        ScannerLink::TearDown();
    }
    std::string FieldText() { return Form1->Edit1.text; }
    Session session;
    // Chooses "Com 1", or "Нет" with 0, in the port list.
    void ChoosePort(int position) { tk::UserSelect(Form1->com, position); }
    // Ends the polling if a test's expectation never comes true.
    void StopAtDeadline() {
        if (Clock::now() > deadline) session.scanner.stop = true;
    }
    bool PortIsFree() {
        QSerialPort other;
        other.setPortName(QString::fromStdString(slavePath));
        return other.open(QIODevice::ReadWrite);
    }
    Clock::time_point deadline;
};

TEST_F(ScannerPolling, AChangeOfSpeedReopensThePortAtTheNewSpeed) {
    ChoosePort(1);
    int step = 0;
    speed_t speedAtSecondBarcode = 0;
    backend.onPump = [&] {
        StopAtDeadline();
        if (step == 0) {
            Send("4600000000019\r");
            step = 1;
        } else if (step == 1 && FieldText() == "4600000000019") {
            tk::UserSelect(Form1->speed, 4);  // 19200
            Send("46000001\r");
            step = 2;
        } else if (step == 2 && FieldText() == "46000001") {
            speedAtSecondBarcode = LineSpeed();
            session.scanner.stop = true;
            step = 3;
        }
    };
    ScanIntoField();
    EXPECT_EQ(step, 3);
    EXPECT_EQ(speedAtSecondBarcode, static_cast<speed_t>(B19200));
    EXPECT_TRUE(backend.messages.empty());
    EXPECT_TRUE(PortIsFree());  // the polling left the port closed
}

TEST_F(ScannerPolling, WithNoScannerLookupByBarcodeOpensNoPortUntilOneIsChosen) {
    ASSERT_EQ(session.scanner.portIndex, 1);  // no bd.cfg: the first listed port...
    ChoosePort(1);
    ChoosePort(0);  // ...until "Нет" is chosen
    int step = 0;
    bool freeWhilePolling = false;
    backend.onPump = [&] {
        StopAtDeadline();
        if (step == 0 && backend.pumps > 200) {
            freeWhilePolling = PortIsFree();
            ChoosePort(1);  // reading starts at once
            Send("46000001\r");
            step = 1;
        } else if (step == 1 && FieldText() == "46000001") {
            tk::UserSelect(Form1->box_dw, 2);  // lookup by code stops the polling
            step = 2;
        }
    };
    tk::UserSelect(Form1->box_up, 1);
    tk::UserSelect(Form1->box_dw, 3);  // lookup by barcode: the polling runs in here
    EXPECT_EQ(step, 2);
    EXPECT_TRUE(freeWhilePolling);
    EXPECT_TRUE(backend.messages.empty());
    EXPECT_TRUE(PortIsFree());
}

TEST_F(ScannerPolling, AnEmptyBarcodeEmptiesTheField) {
    ChoosePort(1);
    tk::SetText(Form1->Edit1, "123");
    bool sent = false;
    backend.onPump = [&] {
        StopAtDeadline();
        if (!sent) Send("\r");
        sent = true;
        if (FieldText().empty()) session.scanner.stop = true;
    };
    ScanIntoField();
    EXPECT_EQ(FieldText(), "");
}

TEST_F(ScannerPolling, APortHeldByAnotherProgramGivesThePortMessage) {
    ChoosePort(1);
    QSerialPort other;
    other.setPortName(QString::fromStdString(slavePath));
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    ScanIntoField();
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_EQ(backend.messages[0], W("Ошибка инициализации порта"));
}

}  // namespace
