// A result file that cannot be written in full (a full disk, a file size
// limit) must not end a conversion or the report with its success lines:
// each reports the file, ends as failed and leaves its input as it was.
// Tested for real: bdtovar-run runs with a small RLIMIT_FSIZE and SIGXFSZ
// ignored, so that writes past the limit fail with EFBIG.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

constexpr long Limit = 16384;

struct FailureCase {
    const char* what;
    std::string scenario;
    std::vector<Fixture> files;
    std::string startLine;
    std::string failedFile;                 // as the failure line names it
    std::vector<std::string> successLines;  // none of them may appear
};

}  // namespace

TEST(WriteFailure, NoSuccessOverAShortResultFile) {
    // 1000 records: every result is several times the limit. 206 records
    // make a merged file just over it, written in full by the loop and cut
    // only when the buffered tail is written at the close.
    const std::vector<std::string> records = GeneratedRecords(1000);
    const std::vector<std::string> few(records.begin(), records.begin() + 206);
    const std::string common = Lines(records);
    std::vector<Fixture> partial = PartialFixtures("bd_tovar/", SplitOf(records));
    std::vector<Fixture> fewPartial = PartialFixtures("bd_tovar/", SplitOf(few));
    std::string catalogue = GeneratedCatalogue(1000);
    const std::string split = "Преобразование общего файла 'TOV' в 5 файлов 'TOV' ";
    const std::string merge = "Преобразование 5 файлов 'TOV' в общий файл 'TOV'";
    const std::string import = "Преобразование форматов файла 'SPR' в общий файл 'TOV'";
    const std::string report = "Отчет в текстовом виде";

    const std::vector<FailureCase> cases = {
        {"split",
         "group 3\nitem 1\npress execute\nopen bd_tovar/goods.tov\nyes\n",
         {{"bd_tovar/goods.tov", common}},
         split,
         "bd_tovar/name.tov",
         {"Создание 5 файлов 'TOV' выполнено успешно", "Обработано записей 1000"}},
        {"merge",
         "group 3\nitem 2\npress execute\nopen bd_tovar/all.tov\n",
         partial,
         merge,
         "bd_tovar/all.tov",
         {"Формирование единого файла успешно завершено"}},
        {"merge whose last buffered lines fail at the close",
         "group 3\nitem 2\npress execute\nopen bd_tovar/all.tov\n",
         fewPartial,
         merge,
         "bd_tovar/all.tov",
         {"Формирование единого файла успешно завершено"}},
        {"import",
         "group 3\nitem 3\npress execute\nopen bd_tovar/cat.spr\n",
         {{"bd_tovar/cat.spr", catalogue}},
         import,
         "bd_tovar/cat.tov",
         {"Преобразование успешно завершено", "Проверка файла завершена:"}},
        {"report",
         "group 2\nitem 5\ntype \"\"\npress execute\nopen bd_tovar/goods.tov\nopen report/r.txt\n",
         {{"bd_tovar/goods.tov", common}, {"report/", ""}},
         report,
         "report/r.txt",
         {"Завершено успешно", "Из файла считано 1000 зап."}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ScenarioResult r = RunScenario(c.scenario, c.files, {.fileSizeLimit = Limit});
        ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
        const std::vector<std::string> log = OperationOutput(r, c.startLine);
        EXPECT_TRUE(Contains(log, "Не могу записать файл  (" + c.failedFile + ")")) << r.Output();
        EXPECT_TRUE(Contains(log, "[message] Не могу записать файл \\r(" + c.failedFile + ")"));
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), "Операция не выполнена");
        for (const std::string& success : c.successLines)
            EXPECT_FALSE(Contains(log, success)) << success;
        // The failure is reported once, and nothing is logged after it but
        // the operation's failure.
        EXPECT_EQ(std::count(log.begin(), log.end(),
                             "[message] Не могу записать файл \\r(" + c.failedFile + ")"),
                  1);
        EXPECT_EQ(log[log.size() - 2], "[message] Не могу записать файл \\r(" + c.failedFile + ")");
        EXPECT_FALSE(r.Exists(c.failedFile));  // no short file under the chosen name
        for (const Fixture& f : c.files) EXPECT_TRUE(r.Read(f.path) == f.bytes) << f.path;
    }
}
