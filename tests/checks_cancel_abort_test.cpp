// Every item of "1.Проверка": a cancelled file choice, and Abort pressed at
// once, which the first line's loop step answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/checks_scenario.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ChecksScenario, CancelAndAbortInEveryCheck) {
    const Lines aborted = {"Прервано оператором", "Запись 1", "Операция не выполнена"};
    const struct {
        int item;
        Lines beforeLoop;  // what each check logs between the path and its first line
    } items[] = {
        {1, {"Проверка файла формата 'TOV'", "Проверка полного файла БД товаров"}},
        {2, {"Проверка файла формата 'TOV'", "Проверка полного файла БД товаров"}},
        {3, {"Проверка файла формата 'TOV'"}},
        {4, {}},
    };
    const std::string path = "bd_tovar/a.tov";
    for (const auto& c : items) {
        const CheckRun cancelled = RunCheck(c.item, "cancel", {});
        EXPECT_EQ(cancelled.lines, (Lines{"Отказ от выбора файла", "Операция не выполнена"})) << c.item;

        const CheckRun run = RunCheck(c.item, path, {{path, CrLf({Rec('0'), Rec()})}}, "meanwhile press abort\n");
        Lines expected = c.beforeLoop;
        expected.insert(expected.end(), aborted.begin(), aborted.end());
        EXPECT_EQ(run.lines, Checked(path, expected)) << c.item << "\n" << run.result.Output();
    }
}

}  // namespace
