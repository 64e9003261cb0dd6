#pragma once
// Packing the editor's RecordFields back into a record line of the table.

#include <cstdint>

#include "productdb/record_layout.h"

// The checks a record passes before it is packed, in their order; nullptr
// when RecordFields may be packed, else the message to log ("Ошибка записи
// БД товаров. ..."). Only a nine-digit price fails after the editor's rules.
const char* WriteCheckMessage();

// Packs RecordFields into slot `index` as a 78-character valid record:
// status '7', the numeric fields right-aligned and zero-filled to their
// widths, the name as 40 characters with every character of code 32 or less
// a blank. The line replaces the slot's whole text. Fields longer than their
// width (which the write checks refuse) are cut to it.
void PackRecordLine(uint32_t index);

// The same packing into a line of the caller's (terminated after its 78
// characters), for writers that stream records instead of filling the table.
void PackRecordInto(char (&line)[SlotSize]);
