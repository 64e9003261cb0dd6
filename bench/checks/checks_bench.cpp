// Benchmark of the file checks on a generated common file of 59999 records
// with Cyrillic names, 10% repeated codes, 10% repeated barcodes and 5%
// deleted records. Runs on the unit-test back-end, whose tick counter is
// virtual: a log line costs no real time here, while on a real window each
// LogLine waits for one tick of the millisecond counter. The counter
// "log_lines" gives that cost for each check.
//
// Floors: reading the file with `cat FILE > /dev/null` (a process start
// included) and an in-process read of the whole file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/operations.h"
#include "bench/generated_records.h"
#include "checks/duplicate_keys.h"
#include "textio/line_io.h"
#include "tests/checks_all_pairs_scan.h"
#include "tests/test_backend.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned Records = 59999;

fs::path benchDir;
std::string commonFile;  // the generated file
std::string purgeFile;   // a fresh copy of it for each purge

void GenerateCommonFile() {
    const std::string bytes = bench::GeneratedRecords(Records);
    benchDir = fs::temp_directory_path() / ("bdtovar-checks-bench-" + std::to_string(getpid()));
    fs::create_directories(benchDir);
    commonFile = (benchDir / "common.tov").string();
    purgeFile = (benchDir / "purge.tov").string();
    std::ofstream(commonFile, std::ios::binary) << bytes;
}

// Runs one operation through its file dialog; fails the benchmark on an
// unexpected result.
void RunOperation(benchmark::State& state, OpResult (*operation)(), const std::string& path, int expected,
                  bool answerYes = false) {
    TestBackend ui;
    size_t lines = 0;
    for (auto _ : state) {
        ui.dialogPaths = {path};
        if (answerYes) ui.answers = {tk::IdYes};
        ui.memo.clear();
        if (operation() != expected) state.SkipWithError("unexpected result");
        lines = ui.memo.size();
    }
    state.counters["log_lines"] = static_cast<double>(lines);
}

void BM_CatFloor(benchmark::State& state) {
    const std::string command = "cat '" + commonFile + "' > /dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("cat failed");
}

void BM_ReadFloor(benchmark::State& state) {
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        std::FILE* file = std::fopen(commonFile.c_str(), "rb");
        size_t total = 0;
        for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0;) total += n;
        std::fclose(file);
        benchmark::DoNotOptimize(total);
    }
}

// The line reader alone over the whole file: the floor of every check's loop.
void BM_ReadTextLineFloor(benchmark::State& state) {
    char line[RecordReadBound + 1];
    for (auto _ : state) {
        std::FILE* file = std::fopen(commonFile.c_str(), "rb");
        unsigned lines = 0;
        while (ReadTextLine(file, RecordReadBound, line) == ReadLineResult::Ok) ++lines;
        std::fclose(file);
        benchmark::DoNotOptimize(lines);
    }
}

void BM_StructureCheck(benchmark::State& state) { RunOperation(state, CheckFileStructure, commonFile, 0); }
void BM_DuplicateCodes(benchmark::State& state) { RunOperation(state, CheckDuplicateCodes, commonFile, 0); }
void BM_DuplicateBarcodes(benchmark::State& state) { RunOperation(state, CheckDuplicateBarcodes, commonFile, 0); }

// The comparison pass alone, on the key table of the generated file: the
// sorted method against the all-pairs scan.
const DuplicateKeyTable& FillCodeTable() {
    static const auto table = std::make_unique<DuplicateKeyTable>();
    TestBackend ui;
    std::FILE* file = std::fopen(commonFile.c_str(), "rb");
    FindDuplicateKeys(file, DuplicateMember::Codes, false, *table);
    std::fclose(file);
    return *table;
}

void BM_CompareCodes_Sorted(benchmark::State& state) {
    const DuplicateKeyTable& table = FillCodeTable();
    TestBackend ui;
    for (auto _ : state) {
        ui.memo.clear();
        CompareDuplicateKeys(table, Records, DuplicateMember::Codes);
    }
    state.counters["log_lines"] = static_cast<double>(ui.memo.size());
}

void BM_CompareCodes_AllPairs(benchmark::State& state) {
    const DuplicateKeyTable& table = FillCodeTable();
    TestBackend ui;
    for (auto _ : state) {
        ui.memo.clear();
        AllPairsScan(table, Records, AllPairsMembers[0]);
    }
    state.counters["log_lines"] = static_cast<double>(ui.memo.size());
}

void BM_Purge(benchmark::State& state) {
    TestBackend ui;
    size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(commonFile, purgeFile, fs::copy_options::overwrite_existing);
        ui.dialogPaths = {purgeFile};
        ui.answers = {tk::IdYes};
        ui.memo.clear();
        state.ResumeTiming();
        if (CheckDeletedRecords() != 0) state.SkipWithError("purge failed");
        lines = ui.memo.size();
    }
    state.counters["log_lines"] = static_cast<double>(lines);
}

}  // namespace

BENCHMARK(BM_CatFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTextLineFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Purge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicateCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicateBarcodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareCodes_Sorted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareCodes_AllPairs)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    GenerateCommonFile();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(benchDir, ignored);
    return 0;
}
