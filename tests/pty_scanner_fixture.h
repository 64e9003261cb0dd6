#pragma once
// A pseudo-terminal pair as the barcode scanner: the test writes what a
// scanner sends on the master side, and the program reads the slave side,
// which the test's ports.cfg in a temporary work directory names. The test
// back-end's virtual ticks make pacing cost no real time, so the only real
// waiting is in the port's reads.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "tests/test_backend.h"
#include "tests/test_files.h"

class PtyScannerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes ports.cfg in the work directory.
    void WritePortsConfig(const std::string& content);
    // What the scanner sends.
    void Send(std::string_view bytes);

    TestBackend backend;
    std::optional<ScratchDir> scratch;  // the work directory, for the test's time
    std::string tempDir, slavePath;
    int master = -1, slave = -1;
};
