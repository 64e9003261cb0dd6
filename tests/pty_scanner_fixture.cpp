#include "tests/pty_scanner_fixture.h"

#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/startup.h"
#include "scanner/port_names.h"
#include "scanner/scanner.h"
#include "tests/qt_core_application.h"

void PtyScannerFixture::SetUp() {
    EnsureQtApplication();
    char dir[] = "/tmp/bdtovar_scanner_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    tempDir = dir;
    savedWorkDirectory = WorkDirectory;
    WorkDirectory = tempDir;
    char name[256];
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    slavePath = name;
}

void PtyScannerFixture::TearDown() {
    CloseScannerPort();
    if (master >= 0) close(master);
    if (slave >= 0) close(slave);
    WorkDirectory = savedWorkDirectory;
    ScannerPortIndex = 0;
    std::filesystem::remove_all(tempDir);
}

void PtyScannerFixture::WritePortsConfig(const std::string& content) {
    std::ofstream(tempDir + "/ports.cfg", std::ios::binary) << content;
    LoadPortMap();  // as the start-up reads it
}

void PtyScannerFixture::Send(std::string_view bytes) {
    ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}
