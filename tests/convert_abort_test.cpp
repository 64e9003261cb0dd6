// Abort pressed while a conversion runs: the loop answers it before its next
// line, the operation fails, and no result file is written: an old one stays
// as it was, a new one never appears.

#include <gtest/gtest.h>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

TEST(Abort, EndsEachConversionBeforeItsFirstLine) {
    const std::vector<std::string> records = GeneratedRecords(3);
    struct Case {
        const char* what;
        std::string scenario;
        std::vector<Fixture> files;
        std::string startLine;
        std::vector<std::string> results;  // never created
    };
    const std::vector<Case> cases = {
        {"split",
         "group 3\nitem 1\npress execute\nopen bd_tovar/goods.tov\nyes\nmeanwhile press abort\n",
         {{"bd_tovar/goods.tov", Lines(records)}},
         "Преобразование общего файла 'TOV' в 5 файлов 'TOV' ",
         {"bd_tovar/num.tov", "bd_tovar/sh.tov", "bd_tovar/kod.tov", "bd_tovar/name.tov",
          "bd_tovar/opt.tov"}},
        {"merge",
         "group 3\nitem 2\npress execute\nopen bd_tovar/all.tov\nmeanwhile press abort\n",
         PartialFixtures("bd_tovar/", SplitOf(records)),
         "Преобразование 5 файлов 'TOV' в общий файл 'TOV'",
         {"bd_tovar/all.tov"}},
        {"import",
         "group 3\nitem 3\npress execute\nopen bd_tovar/cat.spr\nmeanwhile press abort\n",
         {{"bd_tovar/cat.spr", GeneratedCatalogue(3)}},
         "Преобразование форматов файла 'SPR' в общий файл 'TOV'",
         {"bd_tovar/cat.tov"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScenarioResult r = RunScenario(c.scenario, c.files);
        EXPECT_EQ(r.status, 0) << r.Output();
        const auto log = OperationOutput(r, c.startLine);
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(
            std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{"Прервано оператором", "Запись 1", "Операция не выполнена"}));
        for (const std::string& path : c.results) EXPECT_FALSE(r.Exists(path)) << path;
        for (const Fixture& f : c.files) EXPECT_TRUE(r.Read(f.path) == f.bytes) << f.path;
    }
}

// An abort in the middle of a split, once records have been written: the
// partial files of an earlier split stay as they were.
TEST(Abort, MidwaySplitLeavesTheEarlierPartialFiles) {
    const std::vector<std::string> records = GeneratedRecords(3000);
    const PartialSet earlier = SplitOf(GeneratedRecords(2));
    std::vector<Fixture> files = PartialFixtures("bd_tovar/", earlier);
    files.push_back({"bd_tovar/goods.tov", Lines(records)});
    const ScenarioResult r = RunScenario(
        "group 3\nitem 1\npress execute\nopen bd_tovar/goods.tov\nyes\nmeanwhile idle 3\n"
        "meanwhile press abort\n",
        files);
    const auto log = OperationOutput(r, "Преобразование общего файла 'TOV' в 5 файлов 'TOV' ");
    ASSERT_GE(log.size(), 3u);
    ASSERT_EQ(log[log.size() - 3], "Прервано оператором");
    const std::string named = log[log.size() - 2];
    ASSERT_EQ(named.rfind("Запись ", 0), 0u) << named;
    const unsigned stopped = std::stoul(named.substr(std::string("Запись ").size()));
    ASSERT_GT(stopped, 1u);
    ASSERT_LT(stopped, 3000u);
    for (const Fixture& f : files) EXPECT_TRUE(r.Read(f.path) == f.bytes) << f.path;
}
