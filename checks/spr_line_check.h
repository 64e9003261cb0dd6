#pragma once
// One line of an 'SPR' catalogue as the structure check and the 'SPR' import
// both handle it. They read the file with ReadTextLine (bound SprReadBound)
// and hand every Ok line to ProcessSprLine, which classifies it, converts or
// loads it and writes its log line.
//
//   TaxSchemeTable schemes{};          // one per run, empty at the start
//   char record[SlotSize];
//   switch (ProcessSprLine(line, lineNumber, schemes, record, errorMark)) {
//       case SprLineOutcome::Record: ... write `record` ...; break;
//       case SprLineOutcome::Stop: return OpFailed;   // "Ошибка в строке %u" logged
//       ...
//   }

#include <cstdint>

#include "productdb/spr_format.h"

enum class SprLineOutcome {
    ClearCommand,  // noted ("Присутствует команда ...")
    TaxScheme,     // loaded or refused, logged either way; never a fault
    Unsupported1,  // "Cтрока %u пропущена: в ЮРМ не поддерживается (1)"
    Unsupported2,  // a product line with a wrong separator count, "... (2)"
    Record,        // converted into `record` and checked (short variant)
    Stop,          // could not be converted: "Ошибка в строке %u"; the run fails at once
};

// Handles one Ok line numbered `lineNumber`: classifies it, loads a
// tax-scheme line into `schemes`, converts a product line into `record` (at
// least RecordLength + 1 bytes) and runs CommonRecordCheck (short variant) on
// it, setting `errorMark` on a fault; writes the line's log line.
SprLineOutcome ProcessSprLine(const char* line, uint32_t lineNumber, TaxSchemeTable& schemes,
                              char* record, bool& errorMark);
