#include "checks/duplicate_keys.h"

#include <algorithm>
#include <cstring>

#include "checks/key_value.h"
#include "checks/record_check.h"
#include "operation/log.h"
#include "operation/record_loop.h"
#include "textio/digits.h"
#include "textio/line_io.h"

// ---- Shared state ----------------------------------------------------------------
char DuplicateKeyTable[TableSlots][MaxKeyWidth + 1];

// ---- The comparison pass's index ---------------------------------------------------
// The keyed slots sorted by (key, slot), each packed as key value * 2^16 +
// slot number (a 13-digit key and a slot below 60000 fit in 64 bits), and for
// each slot the next slot with the same key. Fixed in size like the key table.
static uint64_t sortedKeys[TableSlots];
static uint32_t nextSameKey[TableSlots];
static bool firstOfRepeatedKey[TableSlots];
static constexpr unsigned SlotBits = 16;
static_assert(TableSlots <= (1u << SlotBits), "a slot number fits in the low bits");

namespace {

struct MemberRules {
    FieldSpan keyField;        // where the key stands in a record line
    const char* mask;          // the slot of a line without key
    const char* duplicateLine;
    const char* foundLine;
    const char* noneLine;
    bool countLine;            // "Обработано %u зап." after "Проверка завершена:"
};

const MemberRules CodesSpec{CodeField, "********", "Дубл.код: %s, записи: %u<->%u",
                           "Дублированные коды ЕСТЬ", "Дублированных кодов НЕТ", true};
const MemberRules BarcodesSpec{BarcodeField, "*************", "Дубл.ш-код: %s, записи: %u<->%u",
                              "Дублированные штрих-коды ЕСТЬ", "Дублированных штрих-кодов НЕТ", false};

const MemberRules& RulesOf(DuplicateMember member) {
    return member == DuplicateMember::Codes ? CodesSpec : BarcodesSpec;
}

bool IsMask(const char* slot) { return slot[0] == '*'; }

}  // namespace

// ---- Reading pass ------------------------------------------------------------------

// Stores the key of one Ok line in `slot`. A deleted record and a clear
// command get the mask; so does a record of unknown status, which also sets
// the error mark. False when a key position holds no digit (logged with the
// record number and the position); the run then ends.
static bool StoreKey(const char* line, uint32_t recordNumber, const MemberRules& rules, bool partialMode,
                     char* slot, bool& errorMark) {
    const unsigned width = rules.keyField.width;
    if (!partialMode && (IsClearCommand(line) || line[0] != StatusValid)) {
        if (!IsClearCommand(line) && line[0] != StatusDeleted) errorMark = true;
        std::memcpy(slot, rules.mask, width + 1);
        return true;
    }
    const unsigned offset = partialMode ? 0 : rules.keyField.offset;
    // The line is a terminated text of at most 78 characters, so a key beyond
    // its end meets the terminator, a non-digit, first.
    for (unsigned k = 0; k < width; ++k) {
        const char c = line[offset + k];
        if (IsDigit(c)) continue;
        LogInvalidCharacter(recordNumber, offset + k + 1);
        return false;
    }
    std::memcpy(slot, line + offset, width);
    slot[width] = '\0';
    return true;
}

OpResult FindDuplicateKeys(std::FILE* file, DuplicateMember member, bool partialMode) {
    const MemberRules& rules = RulesOf(member);
    RecordLoopSteps loop(LoopVariant::Loading, file);
    bool errorMark = false;
    char line[RecordReadBound + 1];
    uint32_t recordNumber = 1;
    for (;; ++recordNumber) {
        if (!loop.BeforeLine(recordNumber)) return OpFailed;
        const ReadLineResult result = ReadTextLine(file, RecordReadBound, line);
        if (result == ReadLineResult::EndOfFile) break;
        if (result != ReadLineResult::Ok) {
            LineErrorReport(recordNumber, result);
            return OpFailed;
        }
        if (!StoreKey(line, recordNumber, rules, partialMode, DuplicateKeyTable[recordNumber - 1], errorMark))
            return OpFailed;
        if (!loop.AfterLine()) return OpFailed;
    }
    const uint32_t n = recordNumber - 1;
    LogLinef("Из файла считано %u зап.", static_cast<unsigned>(n));
    if (errorMark) {
        LogLine("Обнаружены ошибки");
        return OpFailed;
    }
    return CompareDuplicateKeys(n, member);
}

// ---- Comparison pass ---------------------------------------------------------------

// Links every keyed slot among 0..n-1 to the next slot with the same key and
// marks the first slot of every key that occurs more than once. Sorting the
// packed (key, slot) values puts each key's occurrences together in file order.
static void IndexRepeatedKeys(uint32_t n, unsigned width) {
    uint32_t keyed = 0;
    for (uint32_t i = 0; i < n; ++i) {
        nextSameKey[i] = NoSlot;
        firstOfRepeatedKey[i] = false;
        if (!IsMask(DuplicateKeyTable[i])) sortedKeys[keyed++] = KeyValue(DuplicateKeyTable[i], width) << SlotBits | i;
    }
    std::sort(sortedKeys, sortedKeys + keyed);
    const auto keyOf = [](uint32_t k) { return sortedKeys[k] >> SlotBits; };
    const auto slotOf = [](uint32_t k) { return static_cast<uint32_t>(sortedKeys[k] & ((1u << SlotBits) - 1)); };
    for (uint32_t k = 0; k + 1 < keyed; ++k) {
        if (keyOf(k) != keyOf(k + 1)) continue;
        nextSameKey[slotOf(k)] = slotOf(k + 1);
        if (k == 0 || keyOf(k - 1) != keyOf(k)) firstOfRepeatedKey[slotOf(k)] = true;
    }
}

OpResult CompareDuplicateKeys(uint32_t n, DuplicateMember member) {
    const MemberRules& rules = RulesOf(member);
    IndexRepeatedKeys(n, rules.keyField.width);
    LogLine("Проверка начата");
    // The outer step of the all-pairs scan, slot by slot: only the first
    // occurrence of a repeated key gives lines there, one per later occurrence.
    RecordLoopSteps loop(LoopVariant::Processing);
    bool found = false;
    for (uint32_t i = 0; i < n; ++i) {
        if (!loop.BeforeLine(i + 1)) return OpFailed;
        if (!firstOfRepeatedKey[i]) continue;
        found = true;
        for (uint32_t j = nextSameKey[i]; j != NoSlot; j = nextSameKey[j])
            LogLinef(rules.duplicateLine, DuplicateKeyTable[i], static_cast<unsigned>(i + 1),
                     static_cast<unsigned>(j + 1));
    }
    LogLine("Проверка завершена:");
    if (rules.countLine) LogLinef("Обработано %u зап.", static_cast<unsigned>(n));
    LogLine(found ? rules.foundLine : rules.noneLine);
    return OpSucceeded;
}
