/*
 * Runs tables of scenario cases. Each case gets the common set-up files beside its own, and its
 * output is reduced to the lines after start-up, with the work directory written as $W, before it
 * is compared. The checks do not abort, so a failing case does not hide the ones after it.
 */
#include "tests/record_scenarios.h"

#include <gtest/gtest.h>

#include "tests/test_backend.h"

namespace records_test {

std::vector<Fixture> WithSetUp(std::vector<Fixture> files) {
    files.push_back({"log/", ""});
    files.push_back({"bd.cfg", "03"});
    files.push_back({"ports.cfg", ""});
    return files;
}

Lines Normalised(const ScenarioResult& r) {
    Lines lines = AfterStartUp(r);
    // Searches from the start again after each replacement, so a path found twice in a line is
    // replaced twice. r.dir must not be empty, as an empty string is found everywhere.
    for (std::string& line : lines)
        for (size_t at; (at = line.find(r.dir)) != std::string::npos;) line.replace(at, r.dir.size(), "$W");
    return lines;
}

std::string Joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScenarioResult r = RunScenario(c.scenario, WithSetUp(c.files));
        EXPECT_EQ(r.status, c.status) << r.Output() << r.errors;
        EXPECT_EQ(Joined(Normalised(r)), Joined(c.output));
        for (const FileAfter& f : c.after) {
            EXPECT_EQ(r.Exists(f.path), f.exists) << f.path;
            if (f.exists) {
                EXPECT_EQ(U(r.Read(f.path)), U(f.bytes)) << f.path;
            }
        }
    }
}

Lines Opened(const char* startLine, const char* name, unsigned records) {
    const std::string path = std::string("bd_tovar/") + name;
    return {startLine, "[dialog input $W/bd_tovar *.tov|*.tov] " + path, "Файл:", path,
            "Из файла считано " + std::to_string(records) + " зап."};
}

}  // namespace records_test
