#pragma once
// The key tables of the check before loading: every code and barcode met so
// far in a run, of the active and of the deleted records apart, in 60000
// fixed slots each, with an index that finds the first record holding a key
// as each later record is met. Nothing grows with the file.

#include <cstdint>

enum class RepeatKey { Code, Barcode, DeletedCode, DeletedBarcode };

// Empties every table.
void ForgetKeys();

// Enters the key (8 or 13 digits, nothing else) of the record numbered
// `recordNumber` (1 to 60000, increasing within a run). Gives the record
// number of the first record with the same key, or 0 when this is the first.
uint32_t NoteKey(RepeatKey which, const char* digits, uint32_t recordNumber);

// The record number of the first record entered with the key, or 0 when
// there is none; enters nothing.
uint32_t FindKey(RepeatKey which, const char* digits);
