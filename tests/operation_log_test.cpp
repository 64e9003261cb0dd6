// The operation log, pacing and the per-line loop protocol.

#include <gtest/gtest.h>

#include <string>

#include "operation/log.h"
#include "operation/record_loop.h"
#include "tests/test_backend.h"

namespace {

struct PaceCase {
    uint32_t startTick;
    uint32_t ms;
    uint32_t minElapsed;  // ticks that must have passed when the call returns
    uint32_t maxElapsed;
};

TEST(PaceAndPump, WaitsMoreThanTheGivenTimeOrEndsAtWrapAround) {
    const PaceCase cases[] = {
        {1000, 0, 1, 2},            // one tick of the counter
        {1000, 10, 11, 12},         // strictly more than 10 ms
        {1000, 50, 51, 52},
        {0xFFFFFFF0u, 100, 16, 17}, // the counter wraps: the wait ends at once
    };
    for (const PaceCase& c : cases) {
        TestBackend backend;
        backend.tick = c.startTick;
        PaceAndPump(c.ms);
        const uint32_t elapsed = backend.tick - c.startTick;
        EXPECT_GE(elapsed, c.minElapsed) << c.ms;
        EXPECT_LE(elapsed, c.maxElapsed) << c.ms;
        EXPECT_GE(backend.pumps, 2u);  // events are pumped at least twice
        EXPECT_EQ(backend.paces, 1u);
    }
}

// Inside LogBlocks the lines reach the memo one by one, with one pump per
// block and one for the lines left at its end; outside it, one per line.
TEST(LogBlocks, PumpsOncePerBlockAndOnceForTheRest) {
    struct Case {
        uint32_t lines;
        uint32_t paces;
    };
    for (const Case& c : {Case{0, 0}, Case{3, 1}, Case{7, 3}, Case{9, 3}}) {
        SCOPED_TRACE(c.lines);
        TestBackend backend;
        {
            const LogBlocks blocks(3);
            for (uint32_t n = 0; n < c.lines; ++n) LogLine(std::to_string(n).c_str());
        }
        EXPECT_EQ(backend.paces, c.paces);
        ASSERT_EQ(backend.memo.size(), c.lines);
        for (uint32_t n = 0; n < c.lines; ++n) EXPECT_EQ(backend.memo[n], std::to_string(n));
        LogLine("after");
        EXPECT_EQ(backend.paces, c.paces + 1);
    }
}

TEST(NotifyUser, LogsCarriageReturnsAsBlanksAndShowsThemUnchanged) {
    TestBackend backend;
    NotifyUser(W("Не могу открыть файл \r(a.tov)").c_str());
    ASSERT_EQ(backend.memo.size(), 1u);
    EXPECT_EQ(U(backend.memo[0]), "Не могу открыть файл  (a.tov)");
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_EQ(U(backend.messages[0]), "Не могу открыть файл \r(a.tov)");
}

TEST(LogOperationNotDone, LogsItsOneLine) {
    TestBackend backend;
    LogOperationNotDone();
    ASSERT_EQ(backend.memo.size(), 1u);
    EXPECT_EQ(U(backend.memo[0]), "Операция не выполнена");
}

// Runs `count` lines through the protocol and gives the memo lines.
std::vector<std::string> RunLines(LoopVariant variant, uint32_t count) {
    TestBackend backend;
    RecordLoopSteps loop(variant);
    std::vector<std::string> lines;
    for (uint32_t n = 1; n <= count; ++n) {
        if (!loop.BeforeLine(n)) break;
        if (!loop.AfterLine()) break;
    }
    for (const std::string& l : backend.memo) lines.push_back(U(l));
    return lines;
}

TEST(RecordLoopSteps, ProgressLinesEveryThousandLines) {
    std::vector<std::string> lines = RunLines(LoopVariant::Processing, 2500);
    EXPECT_EQ(lines, (std::vector<std::string>{"Обработана запись 1000", "Обработана запись 2000"}));
    lines = RunLines(LoopVariant::Loading, 1000);
    EXPECT_EQ(lines, (std::vector<std::string>{"Считана запись 1000"}));
}

TEST(RecordLoopSteps, PacesBeforeTheFirstLineAndThenByItsBound) {
    struct Case {
        LoopVariant variant;
        uint32_t lines;
        unsigned paces;  // PaceAndPump calls, progress lines included
    } cases[] = {
        {LoopVariant::Processing, 1, 1},    // before line 1
        {LoopVariant::Processing, 501, 1},  // next before line 502
        {LoopVariant::Processing, 502, 2},
        {LoopVariant::Loading, 5001, 1},    // next before line 5002
        {LoopVariant::Loading, 5002, 2},
    };
    for (const Case& c : cases) {
        TestBackend backend;
        RecordLoopSteps loop(c.variant);
        for (uint32_t n = 1; n <= c.lines; ++n) {
            loop.BeforeLine(n);
            loop.AfterLine();
        }
        const unsigned progressLines = c.lines / 1000;  // each LogLine paces once
        EXPECT_EQ(backend.paces - progressLines, c.paces) << c.lines;
    }
}

TEST(RecordLoopSteps, AbortEndsTheLoopNamingTheLineAboutToBeRead) {
    TestBackend backend;
    TestOperationLog log;
    RecordLoopSteps loop(LoopVariant::Processing);
    EXPECT_TRUE(loop.BeforeLine(1));
    EXPECT_TRUE(loop.AfterLine());
    log.abortRequested = true;
    EXPECT_FALSE(loop.BeforeLine(2));
    EXPECT_FALSE(log.abortRequested);
    ASSERT_EQ(backend.memo.size(), 2u);
    EXPECT_EQ(U(backend.memo[0]), "Прервано оператором");
    EXPECT_EQ(U(backend.memo[1]), "Запись 2");
}

TEST(RecordLoopSteps, SixtyThousandLinesEndTheLoop) {
    TestBackend backend;
    RecordLoopSteps loop(LoopVariant::Loading);
    uint32_t handled = 0;
    for (uint32_t n = 1; n <= 70000; ++n) {
        if (!loop.BeforeLine(n)) break;
        ++handled;
        if (!loop.AfterLine()) break;
    }
    EXPECT_EQ(handled, 60000u);  // a file of 59999 lines is handled in full
    ASSERT_GE(backend.memo.size(), 2u);
    EXPECT_EQ(U(backend.memo[backend.memo.size() - 2]), "Ошибка");
    EXPECT_EQ(U(backend.memo.back()), "Превышена длина файла");
}

}  // namespace
