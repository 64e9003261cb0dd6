// Price lists as suppliers send them and office programs save them, imported
// through bdtovar-run: number forms, warnings for what the import changes,
// refusals where it must not guess.

#include <gtest/gtest.h>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/spreadsheet_test_util.h"

namespace {

using Lines_ = std::vector<std::string>;

struct ListCase {
    const char* what;
    std::string name, bytes;  // the table
    std::vector<std::string> options;  // before the files
    int status;
    Lines_ log;  // after the opening lines
    std::string tov;
};

void RunListCases(const std::vector<ListCase>& cases) {
    for (const ListCase& c : cases) {
        std::vector<std::string> args = {"import"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {c.name, "out.tov"});
        const ScenarioResult r = RunCommandLine(args, {{c.name, c.bytes}, {"out.tov", "OLD"}});
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.Output() << r.errors;
        EXPECT_EQ(AfterOpening(r), c.log) << c.what;
        EXPECT_EQ(r.Read("out.tov"), c.tov) << c.what;
    }
}

TEST(SupplierPriceList, NumbersAsOfficeProgramsWriteThem) {
    RunListCases({
        {"Calc: decimal points, float noise, taxes without their zeros, three decimals, a long "
         "name, an empty name, a zero code, a negative price",
         "calc.csv", DataFile("calc_prices.csv"), {}, 1,
         {"Строка 6. Цена 89.904 округлена до 89.90",
          "Строка 7. Наименование сокращено до 40 символов: Домик в деревне, молоко ультрапастеризов",
          "Строка 7. Цена 99.995 округлена до 100.00",
          "Строка 8. Пустое наименование",
          "Строка 9. Нулевое значение в поле 'Код'",
          "Строка 10. Неверный формат или значение в поле 'Цена'",
          "Прочитано строк: 9, принято: 6, отклонено: 3", "Предупреждений: 3",
          "Преобразование успешно завершено"},
         Lines({Record('7', "0000000000000", "00000101", "Молоко", "0000007890000030"),
                Record('7', "0000000000000", "00000102", "Хлеб", "0000004500000004"),
                Record('7', "0000000000000", "00000103", "Соль", "0000000050000200"),
                Record('7', "0000000000000", "00000104", "Сыр", "0000007890000000"),
                Record('7', "0000000000000", "00000105", "Кофе", "0000008990000000"),
                Record('7', "0000000000000", "00000106", "Домик в деревне, молоко ультрапастеризов",
                       "0000010000000000")})},
        {"currency cells saved as shown: group separators, the rouble sign in UTF-8, a "
         "character Windows-1251 lacks in a name and beside a price",
         "ru.csv", DataFile("office_currency.csv"), {}, 1,
         {"Строка 6. Символ, которого нет в кодировке Windows-1251",
          "Строка 7. Символ, которого нет в кодировке Windows-1251",
          "Прочитано строк: 6, принято: 4, отклонено: 2", "Преобразование успешно завершено"},
         Lines({Record('7', "0000000000000", "00000201", "Телевизор", "0005499050000000"),
                Record('7', "0000000000000", "00000202", "Чайник", "0000123450000000"),
                Record('7', "0000000000000", "00000203", "Утюг", "0000123450000000"),
                Record('7', "0000000000000", "00000204", "Фен", "0000099000000000")})},
        {"XLSX number cells: halves rounded away from zero on the digits as stored",
         "n.xlsx", Book("numbers"), {}, 0,
         {"Строка 2. Цена 10.005 округлена до 10.01", "Строка 3. Цена 0.125 округлена до 0.13",
          "Прочитано строк: 4, принято: 4, отклонено: 0", "Предупреждений: 2",
          "Преобразование успешно завершено"},
         Lines({Record('7', "0000000000000", "00000001", "Один", "0000001001000000"),
                Record('7', "0000000000000", "00000002", "Два", "0000000013000004"),
                Record('7', "0000000000000", "00000003", "Три", "0000007890000030"),
                Record('7', "0000000000000", "00000004", "Четыре", "0000000001000200")})},
    });
}

}  // namespace
