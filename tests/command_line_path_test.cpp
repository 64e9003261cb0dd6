// The one rule for a file named on the command line, by a table of cases:
// the argument, then the path as written and made absolute, or a refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/command_line_path.h"
#include "tests/test_backend.h"

namespace {

TEST(CommandLinePath, OneRuleForEveryCommand) {
    const std::string cwd = std::filesystem::current_path().string();
    const std::string longName(255 - cwd.size() - 1, 'n');  // absolute: 255 bytes
    const struct {
        std::string argument;  // UTF-8
        bool taken;
        std::string written, absolute;  // UTF-8, for reading
    } cases[] = {
        {"a.tov", true, "a.tov", cwd + "/a.tov"},
        {"dir/../b.tov", true, "dir/../b.tov", cwd + "/b.tov"},
        {"/tmp/./c.tov", true, "/tmp/./c.tov", "/tmp/c.tov"},
        {"отчёт.xlsx", true, "отчёт.xlsx", cwd + "/отчёт.xlsx"},
        {longName, true, longName, cwd + "/" + longName},
        {longName + "x", false, "", ""},             // absolute: 256 bytes
        {"/" + std::string(255, 'w'), false, "", ""},  // 256 bytes as written
        {"", false, "", ""},
        {"\xFF.tov", false, "", ""},  // no UTF-8
        {"日本.tov", false, "", ""},   // no Windows-1251
    };
    for (const auto& c : cases) {
        ArgumentPath path;
        const bool taken = ReadArgumentPath(c.argument.c_str(), path);
        EXPECT_EQ(taken, c.taken) << c.argument;
        if (!taken || !c.taken) continue;
        EXPECT_EQ(path.written, W(c.written)) << c.argument;
        EXPECT_EQ(path.absolute, W(c.absolute)) << c.argument;
    }
}

}  // namespace
