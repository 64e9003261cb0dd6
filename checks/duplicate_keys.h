#pragma once
// The engine of the two duplicate checks: a reading pass fills the key table
// with the key of every line (or a mask), then a comparison pass reports every
// repeated key paired with its first occurrence.

#include <cstdint>
#include <cstdio>

#include "productdb/record_layout.h"
#include "textio/op_result.h"

enum class DuplicateMember { Codes, Barcodes };

inline constexpr unsigned MaxKeyWidth = 13;  // a barcode; a code has 8

// The key table of one run, owned by the operation that runs it (about
// 840 KB: made on the heap). Slot i belongs to the line with record number
// i + 1: its key (8 or 13 digits, nothing else) or the mask of as many '*',
// which takes part in no comparison.
struct DuplicateKeyTable {
    char keys[TableSlots][MaxKeyWidth + 1];
};

// Reads the open file (common file, or in partial mode kod.tov / sh.tov)
// into `table` and runs CompareDuplicateKeys. OpSucceeded when
// the comparison ran to its end (whether or not duplicates were found), OpFailed when a
// line could not be read, a key held a non-digit, a record had an unknown
// status, the file had 60000 lines, or the operator aborted. Leaves the file
// open.
OpResult FindDuplicateKeys(std::FILE* file, DuplicateMember member, bool partialMode, DuplicateKeyTable& table);

// The comparison pass over slots 0..n-1 of `table`: for every key that occurs more than
// once, one line per later occurrence, paired with the first ("Дубл.код:
// %s, записи: %u<->%u"), ordered by first occurrence, then later one; the
// closing lines. Gives exactly the lines of the plain all-pairs scan (with
// its backward scan for an earlier occurrence), in the same order and with the
// same pacing, progress and abort steps per outer step, in O(n log n).
OpResult CompareDuplicateKeys(const DuplicateKeyTable& table, uint32_t n, DuplicateMember member);
