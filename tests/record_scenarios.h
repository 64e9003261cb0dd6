#pragma once
// The table of scenario cases the record tests share: a scenario on a few
// fixture files, the output after start-up ("$W" for the work directory) and
// the files left behind, compared byte for byte.

#include <string>
#include <vector>

#include "tests/scenario_harness.h"

namespace records_test {

using Lines = std::vector<std::string>;

// What every scenario's work directory holds besides `files`: the log
// directory, no scanner in bd.cfg and no serial port the start-up could probe.
std::vector<Fixture> WithSetUp(std::vector<Fixture> files);

struct FileAfter {
    std::string path;
    std::string bytes;
    bool exists = true;
};

struct Case {
    const char* name;
    std::vector<Fixture> files;
    std::string scenario;
    Lines output;                       // after start-up, "$W" standing for the work directory
    std::vector<FileAfter> after = {};  // files compared byte for byte afterwards
    int status = 0;                     // the runner's exit status
};

// The output lines after start-up with the work directory written "$W".
Lines Normalised(const ScenarioResult& r);
// The lines, each followed by '\n', for readable comparisons.
std::string Joined(const Lines& lines);
Lines Join(std::initializer_list<Lines> parts);
// Runs every case and compares its output and files.
void RunCases(const std::vector<Case>& cases);
// The lines of choosing and loading bd_tovar/NAME after the operation's start line.
Lines Opened(const char* startLine, const char* name, unsigned records);

}  // namespace records_test
