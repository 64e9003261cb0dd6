// The record editor's scanner polling against a pseudo-terminal pair: the
// test writes what a scanner sends on the master side; ports.cfg names the
// slave side as port 1. Button presses and typing happen at event pumps,
// where the window's handlers run.
#include <pty.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSerialPort>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/startup.h"
#include "editor/editor_exchange.h"
#include "editor/form2.h"
#include "scanner/scanner.h"
#include "tests/scenario_harness.h"
#include "tests/pty_scanner_fixture.h"
#include "tests/test_backend.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class EditorScanner : public PtyScannerFixture {
protected:
    void SetUp() override {
        PtyScannerFixture::SetUp();
        // Port 1 is the pseudo-terminal; port 2 names no device.
        WritePortsConfig(slavePath + "\n\n");
        scanner.portNumbers[1] = 1;
        scanner.portNumbers[2] = 2;
        scanner.portIndex = 1;
        CreateEditorWindow(scanner);
        deadline = Clock::now() + 10s;
    }

    void TearDown() override {
        DestroyEditorWindow();
        PtyScannerFixture::TearDown();
    }

    bool PortIsFree() {
        QSerialPort other;
        other.setPortName(QString::fromStdString(slavePath));
        return other.open(QIODevice::ReadWrite);
    }

    // Presses `button` when the run has gone on past the deadline, so that a
    // test whose expectation never comes true still ends.
    void EndAtDeadline(tk::Control& button) {
        if (Clock::now() > deadline) tk::UserClick(button);
    }

    // A record to show in Edit and View mode.
    void ShowRecord() {
        RecordFieldSet& f = exchange.fields;
        f = RecordFieldSet{};
        std::snprintf(f.barcode, sizeof f.barcode, "0000000000042");
        std::snprintf(f.code, sizeof f.code, "00000007");
        std::snprintf(f.name, sizeof f.name, "%-40s", "Tea");
        std::snprintf(f.price, sizeof f.price, "0000001250");
        std::snprintf(f.dept, sizeof f.dept, "05");
        std::snprintf(f.taxes, sizeof f.taxes, "1200");
        exchange.recordNumber = std::string("1");  // moved in: GCC 12 -O2 misreads a literal assignment as an overlapping copy
    }

    ScannerSettings scanner;  // the port the main window would have chosen
    // The run handed to the editor, and handed back by it.
    EditorExchange exchange;
    Clock::time_point deadline;
};

TEST_F(EditorScanner, AScannedBarcodeReplacesTheBarcodeFieldWhenAddingAndEditing) {
    for (EditorModeValue mode : {EditorModeValue::Add, EditorModeValue::Edit}) {
        exchange.mode = mode;
        ShowRecord();
        bool sent = false, portHeld = false;
        backend.onPump = [&] {
            EndAtDeadline(Form2->BitBtn3);
            if (!sent && Form2->window.visible) {
                Send("4600000000019\r\n");
                sent = true;
            }
            if (Form2->Edit4.text == "4600000000019") {
                portHeld = !PortIsFree();
                tk::UserSetText(Form2->Edit2, "1");
                tk::UserSetText(Form2->Edit3, "5");
                tk::UserClick(Form2->BitBtn1);  // Save
            }
        };
        exchange = RunRecordEditor(exchange);
        backend.onPump = nullptr;
        EXPECT_EQ(exchange.result, EditorResultValue::Saved) << static_cast<int>(mode);
        EXPECT_STREQ(exchange.fields.barcode, "4600000000019") << static_cast<int>(mode);
        EXPECT_TRUE(portHeld) << static_cast<int>(mode);
        EXPECT_TRUE(PortIsFree()) << static_cast<int>(mode);  // closed when the run ended
        EXPECT_TRUE(backend.messages.empty()) << static_cast<int>(mode);
    }
}

TEST_F(EditorScanner, ViewModeOpensThePortButNeverReadsIt) {
    exchange.mode = EditorModeValue::View;
    ShowRecord();
    bool portHeld = false;
    backend.onPump = [&] {
        EndAtDeadline(Form2->BitBtn5);
        if (backend.pumps == 5) Send("4600000000019\r");
        if (backend.pumps == 400) {
            portHeld = !PortIsFree();
            tk::UserClick(Form2->BitBtn5);  // Finish
        }
    };
    exchange = RunRecordEditor(exchange);
    EXPECT_EQ(exchange.result, EditorResultValue::Finished);
    EXPECT_TRUE(portHeld);
    EXPECT_EQ(Form2->Edit4.text, "42");
    EXPECT_TRUE(backend.messages.empty());
}

TEST_F(EditorScanner, APortThatCannotBeOpenedIsReportedOnceAndTheRunGoesOn) {
    exchange.mode = EditorModeValue::Add;
    scanner.portIndex = 2;  // no device
    backend.onPump = [&] {
        if (backend.pumps == 50) tk::UserClick(Form2->BitBtn3);  // Cancel
    };
    exchange = RunRecordEditor(exchange);
    EXPECT_EQ(exchange.result, EditorResultValue::Cancelled);
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_EQ(U(backend.messages[0]), "Ошибка инициализации порта");
}

TEST_F(EditorScanner, WithNoScannerChosenNoPortIsOpened) {
    exchange.mode = EditorModeValue::Add;
    scanner.portIndex = 0;
    bool portFree = false;
    backend.onPump = [&] {
        if (backend.pumps == 50) {
            portFree = PortIsFree();
            tk::UserClick(Form2->BitBtn3);
        }
    };
    exchange = RunRecordEditor(exchange);
    EXPECT_TRUE(portFree);
    EXPECT_TRUE(backend.messages.empty());
}

// The whole program: bdtovar-run with port 1 (bd.cfg "13") on the
// pseudo-terminal. The barcode waits in the line before the program starts;
// the editor reads it while the scenario idles, and Save stores it.
TEST_F(EditorScanner, TheRunnerSavesTheScannedBarcodeOfANewRecord) {
    Send("4600000000019\r\n");
    const ScenarioResult r = RunScenario(
        "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\n"
        "field price 1\nfield code 5\nidle 40\npress save\nyes\npress exit\n",
        {{"log/", ""}, {"bd.cfg", "13"}, {"ports.cfg", slavePath + "\n"}, {"bd_tovar/goods.tov", ""}});
    EXPECT_EQ(r.status, 0) << r.Output();
    EXPECT_EQ(r.Read("bd_tovar/goods.tov"),
              "7" "4600000000019" "00000005" + std::string(40, ' ') + "0000000100" "00" "0000" "\r\n")
        << r.Output();
}

}  // namespace
