#pragma once
// The per-line rules of a common-file record line with their messages.

#include <cstdint>

enum class RecordCheckVariant {
    Position,  // "Запись %u, позиция %u. Недопустимый символ" per bad position
    Short,     // the short messages of the 'SPR' conversion
};

// Logs one line per fault found in `line` (record number `recordNumber`).
// True when at least one fault was found.
bool CommonRecordCheck(const char* line, uint32_t recordNumber, RecordCheckVariant variant);
