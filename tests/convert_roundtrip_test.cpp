// A generated database of 59999 records travels through every layout: split
// into the five partial files and merged back, and imported from an 'SPR'
// catalogue of the same records into a file the structure check passes.

#include <gtest/gtest.h>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace {

std::vector<std::string> Tail(const std::vector<std::string>& lines, size_t n) {
    return {lines.end() - std::min(n, lines.size()), lines.end()};
}

}  // namespace

// Split and merge: the merged file is the original without its clear
// command line, byte for byte; deleted records keep their status.
TEST(RoundTrip, SplitThenMergeGivesTheRecordsBack) {
    const std::vector<std::string> records = GeneratedRecords(59999);
    const std::string common = GeneratedCommonFile(59999);
    const ScenarioResult r = RunScenario(
        "group 3\nitem 1\npress execute\nopen bd_tovar/goods.tov\nyes\n"
        "item 2\npress execute\nopen bd_tovar/merged.tov\n",
        {{"bd_tovar/goods.tov", common}});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string mergeStart = "Преобразование 5 файлов 'TOV' в общий файл 'TOV'";
    const auto split =
        OperationOutput(r, "Преобразование общего файла 'TOV' в 5 файлов 'TOV' ", mergeStart);
    EXPECT_EQ(Tail(split, 2),
              (std::vector<std::string>{"Обработано записей 59999",
                                        "Создание 5 файлов 'TOV' выполнено успешно"}));
    const PartialSet parts = SplitOf(records);
    EXPECT_TRUE(r.Read("bd_tovar/num.tov") == parts.num);
    EXPECT_TRUE(r.Read("bd_tovar/name.tov") == parts.name);
    EXPECT_TRUE(r.Read("bd_tovar/opt.tov") == parts.opt);

    const auto merge = OperationOutput(r, mergeStart);
    EXPECT_EQ(Tail(merge, 4),
              (std::vector<std::string>{
                  "Файл opt.tov. Из файла считано 59999 зап.", "Файл opt.tov прочитан полностью",
                  "Чтение выполнено успешно", "Формирование единого файла успешно завершено"}));
    const std::string merged = r.Read("bd_tovar/merged.tov");
    EXPECT_EQ(merged.size(), 59999u * 80);
    EXPECT_TRUE(merged == Lines(records)) << "the merged file differs from the records";
    EXPECT_TRUE(r.Read("bd_tovar/goods.tov") == common);
}

// The 'SPR' catalogue of the same records (as many as fit beside its tax
// schemes and clear command in 59999 lines) imports into the records with
// status 7 and a last "$$$CLR"; the structure check then finds no fault.
TEST(RoundTrip, ImportedCatalogueIsAStructurallySoundFile) {
    const unsigned products = 59999 - 11;  // ten tax-scheme lines and the clear command
    const std::string catalogue = GeneratedCatalogue(products);
    const ScenarioResult r = RunScenario(
        "group 3\nitem 3\npress execute\nopen bd_tovar/goods.spr\n"
        "group 1\nitem 1\npress execute\nopen bd_tovar/goods.tov\n",
        {{"bd_tovar/goods.spr", catalogue}});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string checkStart = "Проверка корректности данных и структуры";
    const auto import =
        OperationOutput(r, "Преобразование форматов файла 'SPR' в общий файл 'TOV'", checkStart);
    EXPECT_EQ(Tail(import, 3), (std::vector<std::string>{"В файле проверено записей 59999",
                                                         "Проверка файла завершена:",
                                                         "Преобразование успешно завершено"}));
    std::vector<std::string> expected = GeneratedRecords(products);
    for (std::string& record : expected) record[0] = '7';
    expected.push_back("$$$CLR");
    EXPECT_TRUE(r.Read("bd_tovar/goods.tov") == Lines(expected)) << "the imported file differs";

    const auto check = OperationOutput(r, checkStart);
    EXPECT_EQ(Tail(check, 3), (std::vector<std::string>{"В файле проверено записей 59989",
                                                        "Проверка файла завершена:", "Успешно"}));
}
