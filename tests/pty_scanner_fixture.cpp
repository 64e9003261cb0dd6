/*
 * Opens the pseudo-terminal pair and a scratch work directory before a test and undoes both
 * afterwards. The scanner port is closed before the pair it reads from, and the work directory is
 * unset before its folder is dropped.
 */
#include "tests/pty_scanner_fixture.h"

#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/startup.h"
#include "scanner/port_names.h"
#include "scanner/scanner.h"
#include "tests/qt_core_application.h"
#include "textio/work_directory.h"

void PtyScannerFixture::SetUp() {
    EnsureQtApplication();
    scratch.emplace("bdtovar-scanner");
    tempDir = scratch->path.string();
    UseWorkDirectory(&tempDir);
    char name[256];
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    slavePath = name;
}

void PtyScannerFixture::TearDown() {
    CloseScannerPort();
    // Still -1 when SetUp stopped at openpty, since TearDown runs even then.
    if (master >= 0) close(master);
    if (slave >= 0) close(slave);
    UseWorkDirectory(nullptr);
    scratch.reset();
}

void PtyScannerFixture::WritePortsConfig(const std::string& content) {
    WriteBytes(tempDir + "/ports.cfg", content);
    LoadPortMap();  // as the start-up reads it
}

void PtyScannerFixture::Send(std::string_view bytes) {
    ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}
