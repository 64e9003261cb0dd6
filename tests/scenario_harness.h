#pragma once
// Runs the scenario runner bdtovar-run as a child process on a scenario and
// a few fixture files in a fresh temporary work directory, and hands back
// what it printed, its exit status and the files it left, byte for byte.
//
//   ScenarioResult r = RunScenario("group 1\npress execute\nopen bd_tovar/a.tov\n",
//                                  {{"bd_tovar/a.tov", W("...\r\n")}, {"log/", ""}});
//   EXPECT_EQ(r.status, 0);
//   EXPECT_EQ(r.Read("bd_tovar/a.tov"), ...);
//
// The scenario is UTF-8 and must not give its own `workdir`: the harness
// puts the work directory in front of it. The work directory has an empty
// ports.cfg (no scanner port) unless the fixtures give one, so that no
// scenario opens the machine's own serial ports. Fixture contents are the bytes
// of the file (Windows-1251 via W("...") where it holds Russian text).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/test_files.h"

struct Fixture {
    std::string path;   // relative to the work directory; ending in '/' makes a directory
    std::string bytes;  // the file's contents
    // Instead of a file: a symbolic link to this path (as written, so
    // relative to the link's directory) ...
    std::string linkTo = "";
    // ... or a FIFO ...
    bool fifo = false;
    // ... or, with `linkTo` (then relative to the work directory, and made
    // before), a second name of that file.
    bool hard = false;
};

struct ScenarioResult {
    int status = -1;                  // exit status, or 128 + signal when killed
    std::vector<std::string> lines;   // standard output, one entry a line (UTF-8)
    std::string errors;               // standard error (sanitizer reports and the like)
    std::string dir;                  // the work directory, removed with the last copy

    // The bytes of a file in the work directory; empty when it is missing.
    std::string Read(const std::string& path) const;
    bool Exists(const std::string& path) const;
    // All output lines joined by '\n', for readable failure messages.
    std::string Output() const;

    std::shared_ptr<void> cleanup;    // removes the temporary directory
};

struct ScenarioOptions {
    // When not 0: the child runs with RLIMIT_FSIZE at this many bytes and
    // SIGXFSZ ignored, so that its writes past the limit truly fail.
    long fileSizeLimit = 0;
    // When not empty: the runner is started through this command and its
    // arguments (for instance strace injecting a SIGKILL at a system call).
    std::vector<std::string> wrapper = {};
};

// Writes the fixtures, runs the scenario (with a time limit of 60 seconds)
// and collects the result.
ScenarioResult RunScenario(const std::string& scenarioText,
                           const std::vector<Fixture>& files = {},
                           const ScenarioOptions& options = {});

// Runs bdtovar-run with `args` (no scenario), its current directory a fresh
// work directory holding the fixtures; the same result and time limit.
ScenarioResult RunCommandLine(const std::vector<std::string>& args, const std::vector<Fixture>& files = {},
                              const ScenarioOptions& options = {});

// The same two in the work directory an earlier run left (its files as they
// are now): the history of a file over several runs.
ScenarioResult RunScenarioAgain(const ScenarioResult& earlier, const std::string& scenarioText);
ScenarioResult RunCommandLineAgain(const ScenarioResult& earlier, const std::vector<std::string>& args);

// The output lines after the start-up: those after the line that names the
// trace file (it ends in "bd.log"); all lines when there is none.
std::vector<std::string> AfterStartUp(const ScenarioResult& r);

// The output lines from the first one that starts with `prefix` on
// (all lines when none does), to skip the start-up lines.
std::vector<std::string> LinesFrom(const ScenarioResult& r, const std::string& prefix);
