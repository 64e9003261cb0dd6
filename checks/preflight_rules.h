#pragma once
// The rules of the check before loading into ЮРМ, record by record, for a
// file read line by line and for the product table in memory alike.
//
//   PreflightRun run;
//   for (each line or slot, record numbers 1, 2, ... in order)
//       run.Record(line, recordNumber, sink);   // findings, in order
//   WritePreflightSummary(run.Totals(), lineSink);
//
// A record's findings come in this order: its structure faults (the texts of
// CommonRecordCheck, position variant, without the deleted-record note),
// then a repeated code and a repeated barcode (or one an active and a
// deleted record share), then the warnings (check digit, zero price, blank
// name). Repeats are found against every record fed
// earlier in the same run, so records must be fed in record-number order.

#include <cstdint>
#include <functional>

#include "checks/key_repeats.h"

enum class FindingSeverity { Error, Warning, Note };

enum class FindingRule {
    Structure,      // a fault of the structure and data check
    CodeRepeat,     // "Запись %u. Код %s повторяет запись %u"
    BarcodeRepeat,  // "Запись %u. Штрих-код %s повторяет запись %u"
    DeletedCode,    // "Запись %u. Код %s есть у удаленной записи %u" (or "... у действующей записи %u")
    DeletedBarcode, // "Запись %u. Штрих-код %s есть у удаленной записи %u" (or "... у действующей ...")
    CheckDigit,     // "Запись %u. Неверная контрольная цифра штрих-кода %s, должна быть %c"
    ZeroPrice,      // "Запись %u. Нулевая цена"
    BlankName,      // "Запись %u. Пустое наименование"
    ClearCommand,   // the clear command note, no fault
    FileStructure,  // a line that cannot be read, or 60000 lines: the run ends
};

struct Finding {
    uint32_t record;           // the record (line) number, from 1
    FindingRule rule;
    FindingSeverity severity;
    const char* message;       // Windows-1251; valid only during the sink's call
    uint32_t first;            // repeats: the record number of the first occurrence (a shared
                               // key: of the earlier record); else 0
};

using FindingSink = std::function<void(const Finding&)>;
using SummaryLineSink = std::function<void(const char* text)>;

// Counts of one run, over the records fed so far.
struct PreflightTally {
    uint32_t records = 0;     // product records fed (active + deleted; a clear command is none)
    uint32_t active = 0;      // records not marked deleted (clear commands are neither)
    uint32_t deleted = 0;     // status '0'
    uint32_t inStore = 0;     // active records whose barcode is an in-store code (13 digits from 2)
    uint32_t shortCodes = 0;  // active records with 1 to 7 digits after the barcode's leading zeros
    uint32_t noBarcode = 0;   // active records whose barcode is zeros only
    uint32_t errors = 0;      // findings of severity Error
    uint32_t warnings = 0;    // findings of severity Warning
};

// One run of the rules, owned by whoever runs them: its tally and the key
// tables its repeats are found in. A new run knows no key and counts nothing.
class PreflightRun {
public:
    // The rules of one record line: a terminated text of at most 78
    // characters, as read from a common file or held in a product table slot.
    // Gives every finding to `sink` in order and counts the record and its
    // findings into the tally. A clear command line gives its note
    // (FindingRule::ClearCommand).
    void Record(const char* line, uint32_t recordNumber, const FindingSink& sink);

    // Counts a finding that the run itself met (FindingRule::FileStructure)
    // into the tally; the caller hands it on.
    void Count(const Finding& finding);

    const PreflightTally& Totals() const { return tally_; }

private:
    PreflightTally tally_;
    KeyRepeats keys_;
};

// True when the tally holds no error.
inline bool ReadyForLoading(const PreflightTally& tally) { return tally.errors == 0; }

// The summary lines in their order: "Записей: %u, действующих: %u,
// удаленных: %u", "Штрих-кодов: внутренних %u, коротких %u, без штрих-кода
// %u", "Ошибок: %u, предупреждений: %u", then "Файл готов к загрузке в ЮРМ"
// or "Файл не готов к загрузке в ЮРМ".
void WritePreflightSummary(const PreflightTally& tally, const SummaryLineSink& sink);

// Stable names for scripts: "structure", "code-repeat", "barcode-repeat",
// "deleted-code", "deleted-barcode", "check-digit", "zero-price",
// "blank-name", "clear-command", "file"; and "error", "warning", "note".
const char* FindingRuleName(FindingRule rule);
const char* FindingSeverityName(FindingSeverity severity);
