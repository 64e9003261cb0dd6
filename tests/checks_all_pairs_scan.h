#pragma once
// The plain all-pairs scan of the duplicate checks, with its backward scan
// for an earlier occurrence each time a pair matches: the reference that
// CompareDuplicateKeys must equal line for line. Used by the tests and the
// benchmark only.

#include <cstdio>
#include <cstring>
#include <string>

#include "checks/duplicate_keys.h"
#include "operation/log.h"
#include "operation/record_loop.h"
#include "tests/test_backend.h"

struct AllPairsTexts {
    DuplicateMember member;
    unsigned width;
    const char* duplicateLine;  // UTF-8
    const char* foundLine;
    const char* noneLine;
    bool countLine;
};

inline const AllPairsTexts AllPairsMembers[] = {
    {DuplicateMember::Codes, 8, "Дубл.код: %s, записи: %u<->%u", "Дублированные коды ЕСТЬ",
     "Дублированных кодов НЕТ", true},
    {DuplicateMember::Barcodes, 13, "Дубл.ш-код: %s, записи: %u<->%u", "Дублированные штрих-коды ЕСТЬ",
     "Дублированных штрих-кодов НЕТ", false},
};

// For every keyed slot i of table.keys[0..n-1], every later slot j with the
// same key is reported with i, unless a slot before i holds it.
inline int AllPairsScan(const DuplicateKeyTable& table, uint32_t n, const AllPairsTexts& texts) {
    const auto same = [&](uint32_t a, uint32_t b) {
        return std::memcmp(table.keys[a], table.keys[b], texts.width) == 0;
    };
    LogLine(W("Проверка начата").c_str());
    RecordLoopSteps loop(LoopVariant::Processing);
    const std::string format = W(texts.duplicateLine);
    bool found = false;
    for (uint32_t i = 0; i < n; ++i) {
        if (!loop.BeforeLine(i + 1)) return 1;
        if (table.keys[i][0] == '*') continue;
        for (uint32_t j = i + 1; j < n; ++j) {
            if (!same(i, j)) continue;
            bool earlier = false;
            for (uint32_t m = 0; m < i && !earlier; ++m) earlier = same(m, i);
            if (!earlier) {
                char line[128];
                std::snprintf(line, sizeof line, format.c_str(), table.keys[i], i + 1, j + 1);
                LogLine(line);
            }
            found = true;
        }
    }
    LogLine(W("Проверка завершена:").c_str());
    if (texts.countLine) LogLine(W("Обработано " + std::to_string(n) + " зап.").c_str());
    LogLine(W(found ? texts.foundLine : texts.noneLine).c_str());
    return 0;
}
