// Benchmark of the product table window on a generated common file of 59999
// records (Cyrillic names, 10% repeated codes and barcodes, 5% deleted
// records), on the unit-test back-end (virtual ticks: log lines cost no real
// time) and the offscreen Qt platform for the window itself.
//
// Baselines of the same run: the plain load of the record operations
// (LoadProductTable) for the opening, and the check before loading over the
// file (RunPreflight) for "Проверить".
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "backends/qt/form3_window.h"
#include "bench/generated_records.h"
#include "checks/preflight_check.h"
#include "productdb/load_save.h"
#include "productdb/product_table.h"
#include "table/form3.h"
#include "tests/test_backend.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned Records = 59999;
std::string commonFile;  // many findings: most barcodes have a wrong check digit
std::string cleanFile;   // the same records with right check digits: the repeats alone

// The bytes with every barcode's last digit made its EAN-13 check digit.
std::string WithRightCheckDigits(std::string bytes) {
    for (size_t line = 0; line + 80 <= bytes.size(); line += 80) {
        char* barcode = bytes.data() + line + 1;
        int sum = 0;
        for (int k = 11; k >= 0; --k) sum += (barcode[k] - '0') * ((11 - k) % 2 ? 1 : 3);
        barcode[12] = static_cast<char>('0' + (10 - sum % 10) % 10);
    }
    return bytes;
}

void GenerateCommonFile() {
    const std::string bytes = bench::GeneratedRecords(Records);
    const fs::path dir = fs::temp_directory_path() / ("bdtovar-table-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    commonFile = (dir / "common.tov").string();
    cleanFile = (dir / "clean.tov").string();
    std::ofstream(commonFile, std::ios::binary) << bytes;
    std::ofstream(cleanFile, std::ios::binary) << WithRightCheckDigits(bytes);
}

const std::string& FileOf(const benchmark::State& state) { return state.range(0) ? cleanFile : commonFile; }

// The table every benchmark loads and shows, on the heap (about 5 MB).
ProductTable& BenchTable() {
    static const auto table = std::make_unique<ProductTable>();
    return *table;
}

void Load(const std::string& path = commonFile) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (LoadProductTable(file, BenchTable()) != 0) std::abort();
    std::fclose(file);
}

// What the window's run holds: the table loaded, its rows and its findings.
struct OpenTable {
    TForm3 form;
    explicit OpenTable(const std::string& path = commonFile) {
        Load(path);
        PrepareTableWindow(form, BenchTable(), path.c_str());
    }
};

void BM_PlainLoad(benchmark::State& state) {
    TestBackend ui;
    for (auto _ : state) {
        ui.memo.clear();
        Load(FileOf(state));
    }
}

// The load, the rows and the findings: the window's state at its opening.
void BM_OpenTableState(benchmark::State& state) {
    TestBackend ui;
    for (auto _ : state) {
        ui.memo.clear();
        OpenTable open(FileOf(state));
        benchmark::DoNotOptimize(open.form.findings.lines.size());
        state.counters["findings"] = static_cast<double>(open.form.findings.lines.size());
    }
}

// The same, and the real window built, shown and painted once (offscreen).
void BM_OpenWindow(benchmark::State& state) {
    TestBackend ui;
    for (auto _ : state) {
        ui.memo.clear();
        OpenTable open(FileOf(state));
        auto* window = new tkqt::Form3Window(open.form);
        window->show();
        QApplication::processEvents();
        delete window;
    }
}

// One keystroke of the search: the rows shown recomputed for a longer text.
void BM_SearchKeystroke(benchmark::State& state) {
    TestBackend ui;
    OpenTable open;
    const std::string texts[] = {W("м"), W("мо"), W("мол")};
    size_t i = 0;
    for (auto _ : state) {
        TableFind(open.form, texts[i++ % 3]);
        benchmark::DoNotOptimize(open.form.rows.shown.size());
    }
}

void BM_Sort(benchmark::State& state) {
    TestBackend ui;
    OpenTable open;
    const auto column = static_cast<TableColumn>(state.range(0));
    for (auto _ : state) TableSort(open.form, column);  // each call reverses the last
}

// A change of every row's price, undone between the runs.
void BM_RepriceAll(benchmark::State& state) {
    TestBackend ui;
    OpenTable open;
    TableSelectShown(open.form);
    for (auto _ : state) {
        if (!TableReprice(open.form, "10", "0.01")) state.SkipWithError("nothing changed");
        state.PauseTiming();
        TableUndo(open.form);
        open.form.history.Clear();
        state.ResumeTiming();
    }
}

// One typed code, a repeated one and back: the change and the check again
// of the rows it touched, which "Проверить" over the whole table would cost.
void BM_CellEdit(benchmark::State& state) {
    TestBackend ui;
    OpenTable open;
    const char* codes[] = {"12345678", "1"};
    size_t i = 0;
    for (auto _ : state) {
        if (!TableEditCell(open.form, 100, TableColumn::Code, codes[i++ % 2])) state.SkipWithError("refused");
        benchmark::DoNotOptimize(open.form.findings.lines.size());
    }
}

// "Проверить" on the table against the check before loading over the file.
void BM_CheckTable(benchmark::State& state) {
    TestBackend ui;
    OpenTable open;
    for (auto _ : state) TableCheck(open.form);
}

void BM_PreflightFile(benchmark::State& state) {
    TestBackend ui;
    size_t findings = 0;
    for (auto _ : state) {
        std::FILE* file = std::fopen(commonFile.c_str(), "rb");
        findings = 0;
        PreflightRun run;
        RunPreflight(file, run, [&](const Finding&) { ++findings; });
        std::fclose(file);
        ui.memo.clear();
    }
    state.counters["findings"] = static_cast<double>(findings);
}

}  // namespace

// Argument 0: the file with many findings; 1: the file with right check digits.
BENCHMARK(BM_PlainLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTableState)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sort)->Arg(static_cast<int>(TableColumn::Name))->Arg(static_cast<int>(TableColumn::Price))
    ->Arg(static_cast<int>(TableColumn::Barcode))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepriceAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreflightFile)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    GenerateCommonFile();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(fs::path(commonFile).parent_path());
    return 0;
}
