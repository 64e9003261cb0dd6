// "7.История версий" and the comparison with the last checked version
// through the runner: the dialog's rows (newest first, the ready mark, the
// change to the next newer version), "Сравнить с текущим", "Восстановить"
// with its question, and the comparison item's check box.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace {

const std::string Original = Lines({
    Record('7', "4600000000015", "00000001", "Молоко", "0000001250011200"),
    Record('7', "4600000000022", "00000002", "Хлеб", "0000000300011200"),
});

// goods.tov checked, then updated twice (a price each time) and a record
// added: its history holds the checked original and the first update.
ScenarioResult TwoVersions() {
    const ScenarioResult start = RunCommandLine(
        {"check", "bd_tovar/goods.tov"},
        {{"bd_tovar/goods.tov", Original}, {"ports.cfg", ""}, {"report/", ""}, {"log/", ""},
         {"first.csv", W("Код;Цена\r\n1;15,00\r\n")},
         {"second.csv", W("Код;Наименование;Цена\r\n2;Хлеб;4,00\r\n3;Соль;1,00\r\n")}});
    EXPECT_EQ(start.status, 0) << start.Output();
    EXPECT_EQ(RunCommandLineAgain(start, {"import", "--update", "first.csv", "bd_tovar/goods.tov"}).status, 0);
    EXPECT_EQ(RunCommandLineAgain(start, {"import", "--update", "second.csv", "bd_tovar/goods.tov"}).status, 0);
    return start;
}

// The lines of the dialog and the answers, with each version's date and
// time as "D".
std::vector<std::string> DialogLines(const ScenarioResult& r) {
    static const std::regex stamp(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)");
    std::vector<std::string> lines;
    for (const std::string& line : r.lines)
        if (line.rfind("[list", 0) == 0 || line.rfind("[entry", 0) == 0 || line.rfind("[chosen", 0) == 0 ||
            line.rfind("[question", 0) == 0)
            lines.push_back(std::regex_replace(line, stamp, "D"));
    return lines;
}

TEST(HistoryWindow, ListsTheVersionsComparesOneAndRestoresAnother) {
    const ScenarioResult start = TwoVersions();
    const ScenarioResult r = RunScenarioAgain(start, "group 3\nitem 7\npress execute\nopen bd_tovar/goods.tov\n"
                                                     "choose compare 2\nopen report/since.txt\nno\n"
                                                     "choose restore 1\nno\n"
                                                     "choose restore\nyes\n"
                                                     "choose close\npress exit\n");
    ASSERT_EQ(r.status, 0) << r.Output();
    const std::string list = "[list История версий: bd_tovar/goods.tov] "
                             "Дата и время | Записей | Отметка | Изменения";
    const std::string question = "[question Запрос выполнения] Восстановить версию от D? "
                                 "Текущее содержимое будет сохранено в истории.";
    EXPECT_EQ(DialogLines(r), (std::vector<std::string>{
                                  list, "[entry 1] D | 2 |  | +1 –0, цены: 1",
                                  "[entry 2] D | 2 | готов к загрузке | +0 –0, цены: 1",
                                  "[chosen] compare 2",
                                  "[question Запрос выполнения] Сформировать акт переоценки и ценники?",
                                  list, "[entry 1] D | 2 |  | +1 –0, цены: 1",
                                  "[entry 2] D | 2 | готов к загрузке | +0 –0, цены: 1",
                                  "[chosen] restore 1", question,
                                  list, "[entry 1] D | 2 |  | +1 –0, цены: 1",
                                  "[entry 2] D | 2 | готов к загрузке | +0 –0, цены: 1",
                                  "[chosen] restore 1", question,
                                  // The replaced contents (three records) are the newest version now.
                                  list, "[entry 1] D | 3 |  | +0 –1, цены: 1",
                                  "[entry 2] D | 2 |  | +1 –0, цены: 1",
                                  "[entry 3] D | 2 | готов к загрузке | +0 –0, цены: 1",
                                  "[chosen] close",
                              }))
        << r.Output();
    EXPECT_EQ(start.Read("bd_tovar/goods.tov"), Lines({
        Record('7', "4600000000015", "00000001", "Молоко", "0000001500011200"),
        Record('7', "4600000000022", "00000002", "Хлеб", "0000000300011200"),
    }));
    // The comparison of the checked original with the file as it was then.
    EXPECT_EQ(start.Read("report/since.txt").substr(0, 11), W("Цена: код 1"));
}

}  // namespace

namespace {

bool Has(const ScenarioResult& r, const std::string& line) {
    for (const std::string& l : r.lines)
        if (l == line) return true;
    return false;
}

// An interrupted reading of the versions opens no dialog.
TEST(HistoryWindow, AnAbortWhileTheVersionsAreReadOpensNoDialog) {
    const ScenarioResult start = TwoVersions();
    const ScenarioResult r = RunScenarioAgain(
        start, "group 3\nitem 7\npress execute\nopen bd_tovar/goods.tov\nmeanwhile press abort\npress exit\n");
    ASSERT_EQ(r.status, 0) << r.Output();
    EXPECT_TRUE(Has(r, "Прервано оператором")) << r.Output();
    EXPECT_TRUE(Has(r, "Операция не выполнена"));
    EXPECT_TRUE(DialogLines(r).empty()) << r.Output();
}

TEST(HistoryWindow, TheComparisonTakesTheLastCheckedVersionWhenTicked) {
    const ScenarioResult start = TwoVersions();
    const std::string ticked = "group 3\nitem 6\nshow\ntick 1\nshow\npress execute\nopen bd_tovar/goods.tov\n";
    const ScenarioResult r = RunScenarioAgain(start, ticked + "open report/since.txt\nno\npress exit\n");
    ASSERT_EQ(r.status, 0) << r.Output();
    EXPECT_TRUE(Has(r, "[layout] box_up=3 box_dw=6 label2=\"\" edit1=hidden buttons=execute,clear,exit tick=0"))
        << r.Output();
    EXPECT_TRUE(Has(r, "[layout] box_up=3 box_dw=6 label2=\"\" edit1=hidden buttons=execute,clear,exit tick=1"));
    EXPECT_TRUE(Has(r, "Цена: код 1, Молоко: 12.50 -> 15.00")) << r.Output();
    EXPECT_TRUE(Has(r, "Цена: код 2, Хлеб: 3.00 -> 4.00"));
    EXPECT_TRUE(Has(r, "Сравнение успешно завершено"));

    // A file never checked has no such version: nothing is compared.
    const ScenarioResult none = RunScenario(ticked + "press exit\n", {{"bd_tovar/goods.tov", Original}, {"ports.cfg", ""}});
    ASSERT_EQ(none.status, 0) << none.Output();
    EXPECT_TRUE(Has(none, "[message] У файла нет версии, отмеченной как готовая к загрузке")) << none.Output();
    EXPECT_TRUE(Has(none, "Операция не выполнена"));
}

}  // namespace
