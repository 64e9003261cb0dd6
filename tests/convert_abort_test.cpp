// Abort pressed while a conversion runs: the loop answers it before its next
// line, the operation fails, and the result files keep what was written.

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
        std::vector<std::string> results;  // created, and empty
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
        for (const std::string& path : c.results) {
            EXPECT_TRUE(r.Exists(path)) << path;
            EXPECT_EQ(r.Read(path), "") << path;
        }
        for (const Fixture& f : c.files) EXPECT_TRUE(r.Read(f.path) == f.bytes) << f.path;
    }
}
