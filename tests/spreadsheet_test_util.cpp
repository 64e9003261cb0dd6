/*
 * Makes workbooks for the spreadsheet tests and reads them back through a Python script run from
 * the shell. Book has the script write a temporary file and keeps its bytes for later calls, while
 * ReadBook captures the script's listing of a file that already exists. The rest cut run output or
 * supply fixed bytes to compare with.
 */
#include "tests/spreadsheet_test_util.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tests/test_backend.h"
#include "tests/test_files.h"

namespace fs = std::filesystem;

static const std::string Books = std::string("/usr/bin/python3 ") + TEST_DATA_DIR + "/spreadsheet_books.py";

std::vector<std::string> AfterOpening(const ScenarioResult& r) {
    // Output shorter than the opening comes back whole, because begin() + 4 would pass its end.
    if (r.lines.size() < 4) return r.lines;
    return {r.lines.begin() + 4, r.lines.end()};
}

std::string Book(const std::string& kase) {
    static std::map<std::string, std::string> made;
    if (auto found = made.find(kase); found != made.end()) return found->second;
    // The process id keeps test processes running at once from sharing a file.
    const fs::path path = fs::temp_directory_path() / ("bdtovar-book-" + std::to_string(getpid()) + "-" + kase + ".xlsx");
    if (std::system((Books + " write " + kase + " " + path.string()).c_str()) != 0)
        throw std::runtime_error("spreadsheet_books.py cannot write " + kase);
    // Stored only after a successful write, so a case that threw is tried again.
    made[kase] = ReadBytes(path);
    fs::remove(path);
    return made[kase];
}

std::vector<std::string> ReadBook(const std::string& path) {
    std::vector<std::string> lines;
    FILE* out = popen((Books + " read '" + path + "'").c_str(), "r");
    if (!out) return lines;
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
    pclose(out);
    std::istringstream split(text);
    for (std::string line; std::getline(split, line);) lines.push_back(line);
    return lines;
}

std::string CsvHeader() {
    return W("Номер;Удалена;Штрихкод;Код;Наименование;Цена;Отдел;Налоги\r\n");
}

std::string DataFile(const std::string& name) { return ReadBytes(fs::path(TEST_DATA_DIR) / name); }
