#pragma once
// What the fuzz targets share: the unit tests' back-end, installed once and
// emptied before each input so that its records do not grow over a run, and
// fuzz input copied into heap buffers of exactly the size a caller gives, so
// that AddressSanitizer sees any byte read or written past them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/test_backend.h"

// The back-end and the main window (with its start-up in the current
// directory), created at the first call; their records emptied.
TestBackend& FuzzBackend();

// The bytes followed by a terminator, in a buffer of size + 1 bytes (more
// when `minimum` asks for it: the rest is zero). The first terminator in
// the data ends the text, as it would for the program.
std::vector<char> TerminatedCopy(const uint8_t* data, size_t size, size_t minimum = 0);

// Writes the bytes as the whole file at `path`; false when that failed.
bool WriteWhole(const char* path, const uint8_t* data, size_t size);

// Stops the run with a report when a result breaks its function's contract.
#define FUZZ_EXPECT(condition)                                                     \
    do {                                                                           \
        if (!(condition)) FuzzContractBroken(#condition, __FILE__, __LINE__);      \
    } while (0)
[[noreturn]] void FuzzContractBroken(const char* condition, const char* file, int line);

// ---- The scanner seam (scanner_seam.cpp) ---------------------------------------
// ReadScannerByte hands out these bytes one per read; a read at a byte equal
// to `silence`, or past the end, finds nothing (a quiet line).
void SetScannerBytes(const uint8_t* data, size_t size, int silence);
