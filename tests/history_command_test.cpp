// The history from the command line and the check before loading: the
// check marks what it found fit (the menu item and the command), the mark
// passes to the version when the file is replaced, `versions` lists them
// newest first, `compare --ready` compares the last checked contents with
// the file now, `restore` puts a version back and refuses one whose bytes
// are no longer those of its index line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> Goods = {
    Record('7', "4600000000015", "00000001", "Молоко", "0000001250011200"),
    Record('7', "4600000000022", "00000002", "Хлеб", "0000000300011200"),
};
const std::string Original = Lines(Goods);
const std::string Folder = "bd_tovar/.история/goods.tov/";

std::vector<Fixture> Files(std::vector<Fixture> more = {}) {
    more.push_back({"bd_tovar/goods.tov", Original});
    more.push_back({"first.csv", W("Код;Цена\r\n1;15,00\r\n")});
    more.push_back({"second.csv", W("Код;Цена\r\n2;4,00\r\n")});
    more.push_back({"ports.cfg", ""});
    return more;
}

ScenarioResult Update(const ScenarioResult& in, const char* table) {
    return RunCommandLineAgain(in, {"import", "--update", table, "bd_tovar/goods.tov"});
}

// The id field of each line `versions` prints.
std::vector<std::string> Versions(const ScenarioResult& in, std::vector<std::string>* lines = nullptr) {
    const ScenarioResult r = RunCommandLineAgain(in, {"versions", "bd_tovar/goods.tov"});
    EXPECT_EQ(r.status, 0) << r.Output();
    if (lines) *lines = r.lines;
    std::vector<std::string> ids;
    for (const std::string& line : r.lines) ids.push_back(line.substr(0, line.find('\t')));
    return ids;
}

TEST(ReadyMarks, TheCheckMarksTheContentsAndCompareReadyListsTheChangesSince) {
    struct Case {
        const char* what;
        std::string scenario;  // empty: the command
    } cases[] = {
        {"bdtovar-run check", ""},
        {"the menu item", "group 1\nitem 5\npress execute\nopen bd_tovar/goods.tov\npress exit\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScenarioResult start = RunCommandLine({"versions", "bd_tovar/goods.tov"}, Files({{"log/", ""}}));
        EXPECT_EQ(start.status, 0);
        EXPECT_TRUE(start.lines.empty()) << start.Output();
        const ScenarioResult check = c.scenario.empty()
                                         ? RunCommandLineAgain(start, {"check", "bd_tovar/goods.tov"})
                                         : RunScenarioAgain(start, c.scenario);
        ASSERT_EQ(check.status, 0) << check.Output();
        const ScenarioResult noVersion = RunCommandLineAgain(start, {"compare", "--ready", "bd_tovar/goods.tov"});
        EXPECT_EQ(noVersion.status, 2);
        EXPECT_NE(noVersion.errors.find("no version is marked ready"), std::string::npos) << noVersion.errors;

        ASSERT_EQ(Update(start, "first.csv").status, 0);
        ASSERT_EQ(Update(start, "second.csv").status, 0);
        std::vector<std::string> lines;
        const std::vector<std::string> ids = Versions(start, &lines);
        ASSERT_EQ(ids.size(), 2u);
        // Newest first; only the checked contents carry the mark.
        EXPECT_EQ(ReadBytes(fs::path(start.dir) / Folder / (ids[1] + ".tov")), Original);
        const std::string stamp = R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d(_\d+)?\t\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\t2)";
        EXPECT_TRUE(std::regex_match(lines[0], std::regex(stamp))) << lines[0];
        EXPECT_TRUE(std::regex_match(lines[1], std::regex(stamp + "\tготов"))) << lines[1];

        const ScenarioResult compared = RunCommandLineAgain(start, {"compare", "--ready", "bd_tovar/goods.tov"});
        EXPECT_EQ(compared.status, 1) << compared.errors;
        EXPECT_EQ(compared.lines, (std::vector<std::string>{
                                      "Цена: код 1, Молоко: 12.50 -> 15.00", "Цена: код 2, Хлеб: 3.00 -> 4.00",
                                      "Добавлено: 0, удалено: 0, изменена цена: 2, изменено прочее: 0, без изменений: 0"}));
    }
}

TEST(Restore, PutsAVersionBackAndKeepsWhatItReplaces) {
    const ScenarioResult start = RunCommandLine({"import", "--update", "first.csv", "bd_tovar/goods.tov"}, Files());
    ASSERT_EQ(start.status, 0) << start.Output();
    const std::string updated = start.Read("bd_tovar/goods.tov");
    const std::vector<std::string> before = Versions(start);
    ASSERT_EQ(before.size(), 1u);

    const ScenarioResult restored = RunCommandLineAgain(start, {"restore", "bd_tovar/goods.tov", before[0]});
    EXPECT_EQ(restored.status, 0) << restored.Output();
    EXPECT_EQ(restored.lines.back().rfind("Восстановлена версия от ", 0), 0u) << restored.Output();
    EXPECT_EQ(start.Read("bd_tovar/goods.tov"), Original);
    EXPECT_EQ(start.Read("bd_tovar/goods.bak"), updated);
    const std::vector<std::string> after = Versions(start);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1], before[0]);
    EXPECT_EQ(start.Read(Folder + after[0] + ".tov"), updated);
}

TEST(Restore, RefusesAnUnknownIdAndAVersionChangedSinceItWasKept) {
    const ScenarioResult start = RunCommandLine({"import", "--update", "first.csv", "bd_tovar/goods.tov"}, Files());
    const std::string updated = start.Read("bd_tovar/goods.tov");
    const std::vector<std::string> ids = Versions(start);
    ASSERT_EQ(ids.size(), 1u);

    const ScenarioResult unknown = RunCommandLineAgain(start, {"restore", "bd_tovar/goods.tov", "2001-01-01_00-00-00"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.lines, std::vector<std::string>{"Версия 2001-01-01_00-00-00 не найдена"});

    // Another file in the version's place, of the same length: only the digest tells.
    const fs::path version = fs::path(start.dir) / Folder / (ids[0] + ".tov");
    std::string changed = Original;
    changed[30] = 'X';
    fs::remove(version);
    WriteBytes(version, changed);
    const ScenarioResult refused = RunCommandLineAgain(start, {"restore", "bd_tovar/goods.tov", ids[0]});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.lines,
              std::vector<std::string>{"Версия " + ids[0] + " изменена после сохранения. Восстановление не выполнено"});
    EXPECT_EQ(start.Read("bd_tovar/goods.tov"), updated);
    EXPECT_EQ(Versions(start).size(), 1u);
}

// The file's folder on a small file system of its own (a tmpfs in a user
// and mount namespace), filled so that the new file still fits but the
// history's index does not: the save goes on and says so, and the history
// names no version it could not record. Skipped where no such namespace
// can be made.
TEST(VersionHistory, AFullDiskWhileKeepingAVersionDoesNotStopTheSave) {
    const std::string script =
        "mkdir stage && cp -a bd_tovar/. stage/ && "
        "mount -t tmpfs -o size=128k none bd_tovar 2>/dev/null || exit 77\n"
        "cp -a stage/. bd_tovar/\n"
        "dd if=/dev/zero of=bd_tovar/filler bs=4096 2>/dev/null\n"
        "truncate -s -4096 bd_tovar/filler\n"  // room for the new file alone
        "\"$@\"; status=$?\n"
        "rm bd_tovar/filler; mkdir after; cp -a bd_tovar/. after/\n"
        "exit $status\n";
    const ScenarioResult r = RunCommandLine({"import", "--update", "first.csv", "bd_tovar/goods.tov"}, Files(),
                                            {.wrapper = {"unshare", "-rm", "sh", "-c", script, "sh"}});
    if (r.status == 77) GTEST_SKIP() << "no user and mount namespace for a small file system";
    ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
    EXPECT_NE(std::find(r.lines.begin(), r.lines.end(), "Версия файла не сохранена в истории"), r.lines.end())
        << r.Output();
    EXPECT_EQ(r.Read("after/goods.bak"), Original);
    EXPECT_NE(r.Read("after/goods.tov"), Original);
    EXPECT_EQ(r.Read("after/goods.tov").substr(0, 22), Original.substr(0, 22));
    // No version file is left that the index does not name.
    const fs::path folder = fs::path(r.dir) / "after/.история/goods.tov";
    if (fs::exists(folder)) {
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_NE(entry.path().extension(), ".tov") << entry.path();
    }
}

}  // namespace
