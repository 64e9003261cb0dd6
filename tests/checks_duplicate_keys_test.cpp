// The comparison pass of the duplicate checks against the plain all-pairs
// scan (the oracle): on generated key tables both must give the same log
// lines, in the same order, with the same pacing and the same abort point.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "checks/duplicate_keys.h"
#include "operation/log.h"
#include "tests/checks_all_pairs_scan.h"
#include "tests/test_backend.h"

namespace {

using MemberTexts = AllPairsTexts;
// Entry 0 is the codes, 8 characters wide, and entry 1 the barcodes, 13 wide.
const auto& Members = AllPairsMembers;

// A table generator: the key of slot i (digits) or "" for a masked slot.
using KeyGenerator = std::function<std::string(uint32_t i, std::mt19937& random)>;

// One key table for every test: it is large.
DuplicateKeyTable& Keys() {
    // Held on the heap and shared, so a smaller table leaves the keys of an earlier one in the
    // slots behind it. Both scans must go by n alone.
    static const auto table = std::make_unique<DuplicateKeyTable>();
    return *table;
}

// The fixed seed gives the same table on each run of the program. An empty key becomes a row of
// '*', which the scans skip. Others are filled with '0' or cut to the width: "100001" becomes
// "10000100" at width 8.
void FillTable(uint32_t n, unsigned width, const KeyGenerator& generate) {
    std::mt19937 random(20261231);
    for (uint32_t i = 0; i < n; ++i) {
        std::string key = generate(i, random);
        if (key.empty()) key.assign(width, '*');
        key.resize(width, '0');
        // The extra byte copies the terminating zero, needed because the key is printed with %s.
        std::memcpy(Keys().keys[i], key.c_str(), width + 1);
    }
}

// The offset keeps all values used here at six digits. Without it 1 and 10 would both be padded to
// "10000000" and become false duplicates.
std::string Digits(unsigned value) { return std::to_string(100000 + value); }

struct Table {
    const char* what;
    uint32_t n;
    KeyGenerator generate;
};

// The order matters, as the abort test takes entry 5. In "triples", 7919 and 800 have no common
// factor, so 2400 slots take each of the 800 values three times: slots 0, 800 and 1600 share one
// key. In the last table the 13-digit keys form ten groups at full width, but cut to 8 digits they
// are all equal.
const std::vector<Table>& Tables() {
    static const std::vector<Table> tables = {
        {"empty", 0, [](uint32_t, std::mt19937&) { return std::string(); }},
        {"one slot", 1, [](uint32_t, std::mt19937&) { return Digits(1); }},
        {"no duplicates", 2600, [](uint32_t i, std::mt19937&) { return Digits(i); }},
        {"many duplicates", 2600,
         [](uint32_t, std::mt19937& r) { return Digits(std::uniform_int_distribution<unsigned>(0, 199)(r)); }},
        {"triples", 2400, [](uint32_t i, std::mt19937&) { return Digits((i * 7919u) % 800u); }},
        {"masked slots among duplicates", 2600,
         [](uint32_t, std::mt19937& r) {
             // 90 of the 300 values give a masked slot, about three in ten.
             const unsigned v = std::uniform_int_distribution<unsigned>(0, 299)(r);
             return v < 90 ? std::string() : Digits(v);
         }},
        {"all masked", 1200, [](uint32_t, std::mt19937&) { return std::string(); }},
        {"all equal", 1500, [](uint32_t, std::mt19937&) { return Digits(42); }},
        {"keys that differ only in the last digit", 1000,
         [](uint32_t i, std::mt19937&) { return std::string(12, '4') + std::to_string(i % 10); }},
    };
    return tables;
}

std::vector<std::string> Utf8(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines) out.push_back(U(l));
    return out;
}

TEST(CompareDuplicateKeys, SameLinesAsTheAllPairsScan) {
    for (const MemberTexts& texts : Members) {
        for (const Table& table : Tables()) {
            FillTable(table.n, texts.width, table.generate);
            TestBackend fast;
            const int fastResult = CompareDuplicateKeys(Keys(), table.n, texts.member);
            const std::vector<std::string> fastLines = fast.memo;
            const unsigned fastPaces = fast.paces;
            // The same backend collects the lines and paces of the second scan, so both must start
            // again from nothing.
            fast.memo.clear();
            fast.paces = 0;
            const int oracleResult = AllPairsScan(Keys(), table.n, texts);
            EXPECT_EQ(fastResult, oracleResult) << table.what;
            EXPECT_EQ(Utf8(fastLines), Utf8(fast.memo)) << table.what << ", width " << texts.width;
            EXPECT_EQ(fastPaces, fast.paces) << table.what;
        }
    }
}

// Sets the abort flag at a given event pump, as the Abort button would.
struct AbortingBackend : TestBackend {
    unsigned abortAtPump;
    TestOperationLog log;
    explicit AbortingBackend(unsigned pump) : abortAtPump(pump) {}
    void PumpEvents() override {
        TestBackend::PumpEvents();
        // Pumps are counted from 1, after the base class has handled the event. The flag is set
        // once, at exactly that pump.
        if (pumps == abortAtPump) log.abortRequested = true;
    }
};

TEST(CompareDuplicateKeys, AbortsAtTheSameOuterStep) {
    const Table& table = Tables()[5];  // masked slots among duplicates
    FillTable(table.n, 8, table.generate);
    for (unsigned pump : {1u, 2u, 40u, 700u, 1500u}) {
        // Index 0 holds the run of the tested function and index 1 that of the reference.
        std::vector<std::string> lines[2];
        int results[2];
        for (int oracle = 0; oracle < 2; ++oracle) {
            // A new backend for each run starts with a pump count of zero and no abort request
            // left from the run before.
            AbortingBackend ui(pump);
            results[oracle] = oracle ? AllPairsScan(Keys(), table.n, Members[0])
                                     : CompareDuplicateKeys(Keys(), table.n, DuplicateMember::Codes);
            lines[oracle] = ui.memo;
        }
        // The reference returns 1 when it was aborted and 0 when it reached the end.
        EXPECT_EQ(results[0], results[1]) << "pump " << pump;
        EXPECT_EQ(Utf8(lines[0]), Utf8(lines[1])) << "pump " << pump;
    }
}

// The worked example: a key in records 3, 8 and 12 gives 3<->8 and 3<->12.
TEST(CompareDuplicateKeys, LaterOccurrencesPairWithTheFirst) {
    // Slots count from 0 and records from 1, so slots 2, 7 and 11 are records 3, 8 and 12. The
    // pair 8<->12 is left out because record 3 already holds the key. The other keys begin with 1
    // and cannot match it.
    FillTable(12, 8, [](uint32_t i, std::mt19937&) {
        return (i == 2 || i == 7 || i == 11) ? std::string("00000123") : Digits(i);
    });
    TestBackend ui;
    EXPECT_EQ(CompareDuplicateKeys(Keys(), 12, DuplicateMember::Codes), 0);
    EXPECT_EQ(Utf8(ui.memo), (std::vector<std::string>{
                                 "Проверка начата", "Дубл.код: 00000123, записи: 3<->8",
                                 "Дубл.код: 00000123, записи: 3<->12", "Проверка завершена:",
                                 "Обработано 12 зап.", "Дублированные коды ЕСТЬ"}));
}

}  // namespace
