#include "checks/duplicate_keys.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "checks/key_value.h"
#include "checks/record_check.h"
#include "operation/log.h"
#include "operation/record_loop.h"
#include "textio/digits.h"
#include "textio/line_io.h"

namespace {

constexpr unsigned SlotBits = 16;
static_assert(TableSlots <= (1u << SlotBits), "a slot number fits in the low bits");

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

OpResult FindDuplicateKeys(std::FILE* file, DuplicateMember member, bool partialMode, DuplicateKeyTable& table) {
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
        if (!StoreKey(line, recordNumber, rules, partialMode, table.keys[recordNumber - 1], errorMark))
            return OpFailed;
        if (!loop.AfterLine()) return OpFailed;
    }
    const uint32_t n = recordNumber - 1;
    LogLinef("Из файла считано %u зап.", static_cast<unsigned>(n));
    if (errorMark) {
        LogLine("Обнаружены ошибки");
        return OpFailed;
    }
    return CompareDuplicateKeys(table, n, member);
}

// ---- Comparison pass ---------------------------------------------------------------

// The comparison pass's index over slots 0..n-1: for each slot the next slot
// with the same key, and whether it is the first slot of a key that occurs
// more than once.
struct RepeatIndex {
    std::vector<uint32_t> nextSameKey;
    std::vector<uint8_t> firstOfRepeatedKey;  // 1: the first slot of a repeated key
};

// Links every keyed slot to the next slot with the same key and marks the
// first slot of every repeated key. Sorting the keyed slots packed as key
// value * 2^16 + slot number (a 13-digit key and a slot below 60000 fit in 64
// bits) puts each key's occurrences together in file order.
static RepeatIndex IndexRepeatedKeys(const DuplicateKeyTable& table, uint32_t n, unsigned width) {
    RepeatIndex index{std::vector<uint32_t>(n, NoSlot), std::vector<uint8_t>(n, 0)};
    std::vector<uint64_t> sortedKeys;
    sortedKeys.reserve(n);
    for (uint32_t i = 0; i < n; ++i)
        if (!IsMask(table.keys[i])) sortedKeys.push_back(KeyValue(table.keys[i], width) << SlotBits | i);
    std::sort(sortedKeys.begin(), sortedKeys.end());
    const auto keyOf = [&](size_t k) { return sortedKeys[k] >> SlotBits; };
    const auto slotOf = [&](size_t k) { return static_cast<uint32_t>(sortedKeys[k] & ((1u << SlotBits) - 1)); };
    for (size_t k = 0; k + 1 < sortedKeys.size(); ++k) {
        if (keyOf(k) != keyOf(k + 1)) continue;
        index.nextSameKey[slotOf(k)] = slotOf(k + 1);
        if (k == 0 || keyOf(k - 1) != keyOf(k)) index.firstOfRepeatedKey[slotOf(k)] = 1;
    }
    return index;
}

OpResult CompareDuplicateKeys(const DuplicateKeyTable& table, uint32_t n, DuplicateMember member) {
    const MemberRules& rules = RulesOf(member);
    const RepeatIndex index = IndexRepeatedKeys(table, n, rules.keyField.width);
    LogLine("Проверка начата");
    // The outer step of the all-pairs scan, slot by slot: only the first
    // occurrence of a repeated key gives lines there, one per later occurrence.
    RecordLoopSteps loop(LoopVariant::Processing);
    bool found = false;
    for (uint32_t i = 0; i < n; ++i) {
        if (!loop.BeforeLine(i + 1)) return OpFailed;
        if (!index.firstOfRepeatedKey[i]) continue;
        found = true;
        for (uint32_t j = index.nextSameKey[i]; j != NoSlot; j = index.nextSameKey[j])
            LogLinef(rules.duplicateLine, table.keys[i], static_cast<unsigned>(i + 1),
                     static_cast<unsigned>(j + 1));
    }
    LogLine("Проверка завершена:");
    if (rules.countLine) LogLinef("Обработано %u зап.", static_cast<unsigned>(n));
    LogLine(found ? rules.foundLine : rules.noneLine);
    return OpSucceeded;
}
