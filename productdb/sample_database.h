#pragma once
// The sample common file a new user directory starts with: a few hundred
// everyday products with valid EAN-13 barcodes, and one fault of each kind
// the checks look for.

#include <cstdint>
#include <cstdio>

inline constexpr uint32_t SampleRecords = 320;

// The record numbers (from 1) of the deliberate faults.
inline constexpr uint32_t SampleRepeatedCode = 57;       // the code of record 12
inline constexpr uint32_t SampleRepeatedBarcode = 143;   // the barcode of record 98
inline constexpr uint32_t SampleDeletedRecord = 201;     // marked deleted
inline constexpr uint32_t SampleWrongCheckDigit = 250;   // the barcode's last digit is off by one

// Writes the sample's SampleRecords lines (CR LF) into `out`; false when a
// write failed. The same bytes every time.
bool WriteSampleDatabase(std::FILE* out);
