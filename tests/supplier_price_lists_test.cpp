// Price lists as suppliers send them and office programs save them, imported
// through bdtovar-run: number forms, warnings for what the import changes,
// refusals where it must not guess.

#include <gtest/gtest.h>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/spreadsheet_test_util.h"
#include "tests/test_backend.h"

namespace {

using Lines_ = std::vector<std::string>;

// One import and everything it must leave behind: exit status, log and result file. The status is
// 0 when every row was taken, even with warnings, 1 when some rows were refused and the others
// written, and 2 when the import stopped without writing.
struct ListCase {
    const char* what;
    std::string name, bytes;  // the table
    std::vector<std::string> options;  // before the files
    int status;
    Lines_ log;  // after the opening lines
    std::string tov;
};

// Runs each case as its own import command and compares status, log and result. The checks are
// EXPECTs, so one failing case does not hide the later ones, and each failure prints the text in
// what to tell them apart.
void RunListCases(const std::vector<ListCase>& cases) {
    for (const ListCase& c : cases) {
        std::vector<std::string> args = {"import"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // The options go between the command word and the two file names, and the result file is
        // always out.tov.
        args.insert(args.end(), {c.name, "out.tov"});
        // The result file exists beforehand with the contents OLD. A case that expects "OLD" in
        // tov therefore proves that a stopped import left the file alone, not merely that it wrote
        // nothing new.
        const ScenarioResult r = RunCommandLine(args, {{c.name, c.bytes}, {"out.tov", "OLD"}});
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.Output() << r.errors;
        EXPECT_EQ(AfterOpening(r), c.log) << c.what;
        EXPECT_EQ(r.Read("out.tov"), c.tov) << c.what;
    }
}

// The last sixteen digits of a record are the price in hundredths (ten digits), the department
// (two) and the taxes (four). So 78.90 with taxes 0030 is 0000007890, 00, 0030.
TEST(SupplierPriceList, NumbersAsOfficeProgramsWriteThem) {
    // A warning keeps its row and a refusal drops it. In the first table rows 2 to 10 are read:
    // rows 6 and 7 give three warnings and are stored as changed, while rows 8, 9 and 10 are
    // refused, which leaves six of nine. In the last table 0.125 must become 0.13, where rounding
    // halves to even would give 0.12.
    RunListCases({
        {"Calc: decimal points, float noise, taxes without their zeros, three decimals, a long "
         "name, an empty name, a zero code, a negative price",
         "calc.csv", DataFile("calc_prices.csv"), {}, 1,
         {"Строка заголовка: 1",
          "Строка 6. Цена 89.904 округлена до 89.90",
          "Строка 7. Наименование сокращено до 40 символов: Домик в деревне, молоко ультрапастеризов",
          "Строка 7. Цена 99.995 округлена до 100.00",
          "Строка 8. Пустое наименование",
          "Строка 9. Нулевое значение в поле 'Код'",
          "Строка 10. Неверный формат или значение в поле 'Цена'",
          "Прочитано строк: 9, принято: 6, отклонено: 3", "Предупреждений: 3",
          "Выполнено с отказами: 3"},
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
         {"Строка заголовка: 1",
          "Строка 6. Символ, которого нет в кодировке Windows-1251",
          "Строка 7. Символ, которого нет в кодировке Windows-1251",
          "Прочитано строк: 6, принято: 4, отклонено: 2", "Выполнено с отказами: 2"},
         Lines({Record('7', "0000000000000", "00000201", "Телевизор", "0005499050000000"),
                Record('7', "0000000000000", "00000202", "Чайник", "0000123450000000"),
                Record('7', "0000000000000", "00000203", "Утюг", "0000123450000000"),
                Record('7', "0000000000000", "00000204", "Фен", "0000099000000000")})},
        {"XLSX number cells: halves rounded away from zero on the digits as stored",
         "n.xlsx", Book("numbers"), {}, 0,
         {"Лист: Sheet", "Строка заголовка: 1",
          "Строка 2. Цена 10.005 округлена до 10.01", "Строка 3. Цена 0.125 округлена до 0.13",
          "Прочитано строк: 4, принято: 4, отклонено: 0", "Предупреждений: 2",
          "Преобразование успешно завершено"},
         Lines({Record('7', "0000000000000", "00000001", "Один", "0000001001000000"),
                Record('7', "0000000000000", "00000002", "Два", "0000000013000004"),
                Record('7', "0000000000000", "00000003", "Три", "0000007890000030"),
                Record('7', "0000000000000", "00000004", "Четыре", "0000000001000200")})},
    });
}

// Messages count rows as the sheet does, with titles and blank rows included, while the totals
// count only rows below the header. With the header on row 4, a refusal in row 6 concerns the
// second product.
TEST(SupplierPriceList, TheHeaderIsFoundUnderTitlesAndOnTheSheetThatHasIt) {
    // The separator has to be found from the header row, since the titles above it may contain
    // none. The last two cases fix the limit of the search: thirty line breaks put the header on
    // row 31, where it is not found, and twenty-nine put it on row 30, where it is.
    RunListCases({
        {"openpyxl: a cover sheet, a merged title, one column name in a title, names with units",
         "t.xlsx", Book("titled"), {}, 1,
         {"Лист: Прайс", "Строка заголовка: 4", "Строка 7. Неверный формат или значение в поле 'Цена'",
          "Прочитано строк: 3, принято: 2, отклонено: 1", "Выполнено с отказами: 1"},
         Lines({Record('7', "4600000000036", "00000301", "Кефир", "0000005550020000"),
                Record('7', "0000000000000", "00000302", "Ряженка", "0000006000020000")})},
        {"Calc: title rows as it writes them, rows counted as the sheet shows them", "t.csv",
         DataFile("calc_titled.csv"), {}, 1,
         {"Строка заголовка: 4", "Строка 6. Неверный формат или значение в поле 'Цена'",
          "Прочитано строк: 2, принято: 1, отклонено: 1", "Выполнено с отказами: 1"},
         Lines({Record('7', "0000000000000", "00000401", "Масло", "0000018990000000")})},
        {"title rows without a separator above a comma-separated header, as a program that does not pad "
         "short rows writes them (UTF-8 with its byte order mark)",
         "t.csv",
         "\xEF\xBB\xBF\"ООО \"\"Поставщик\"\"\"\r\nПрайс-лист на 01.02.2027\r\n\r\n"
         "Код,Наименование,\"Цена, руб.\"\r\n501,Телевизор,\"54 990,50 ₽\"\r\n",
         {}, 0,
         {"Строка заголовка: 4", "Прочитано строк: 1, принято: 1, отклонено: 0",
          "Преобразование успешно завершено"},
         Lines({Record('7', "0000000000000", "00000501", "Телевизор", "0005499050000000")})},
        {"the same above a tab-separated header", "t.csv", W("Прайс-лист\n\nКод\tНаименование\tЦена\n502\tЧай\t45\n"),
         {}, 0,
         {"Строка заголовка: 3", "Прочитано строк: 1, принято: 1, отклонено: 0",
          "Преобразование успешно завершено"},
         Lines({Record('7', "0000000000000", "00000502", "Чай", "0000004500000000")})},
        {"no header among the first 30 rows", "t.csv",
         std::string(30, '\n') + W("Код;Наименование;Цена\n1;Соль;1\n"), {}, 2, {"Нет столбца 'Код'"}, "OLD"},
        {"a header on row 30", "t.csv", std::string(29, '\n') + W("Код;Наименование;Цена\n1;Соль;1\n"), {}, 0,
         {"Строка заголовка: 30", "Прочитано строк: 1, принято: 1, отклонено: 0",
          "Преобразование успешно завершено"},
         Lines({Record('7', "0000000000000", "00000001", "Соль", "0000000100000000")})},
    });
}

TEST(SupplierPriceList, TwoColumnsForOneFieldStopUnlessTheUserChooses) {
    // Both price headers fit the price field, and their values differ, so the stored price shows
    // which column was read: 30 gives 0000003000 and 45,50 gives 0000004550.
    const std::string prices = W("Код;Наименование;Цена;Розничная цена\r\n5;Квас;30;45,50\r\n");
    const std::string retail = Lines({Record('7', "0000000000000", "00000005", "Квас", "0000004550000000")});
    // The left side of --column names the field and the right side the header text. Choosing
    // "ЦЕНА" takes the column "Цена" and not "Розничная цена", so the whole header is compared.
    // With two doubtful fields only the first is reported, and each needs an option of its own. A
    // doubtful barcode stops the import as well, although a sheet may lack that column.
    RunListCases({
        {"purchase and retail price", "t.csv", prices, {}, 2,
         {"Строка заголовка: 1", "Столбцы 'Цена' и 'Розничная цена' подходят для поля 'Цена'"}, "OLD"},
        {"the retail price chosen", "t.csv", prices, {"--column", "Цена=Розничная цена"}, 0,
         {"Строка заголовка: 1", "Прочитано строк: 1, принято: 1, отклонено: 0",
          "Преобразование успешно завершено"},
         retail},
        {"the purchase price's column chosen for the price, in other letter case", "t.csv", prices,
         {"--column", "price=ЦЕНА"}, 0,
         {"Строка заголовка: 1", "Прочитано строк: 1, принято: 1, отклонено: 0",
          "Преобразование успешно завершено"},
         Lines({Record('7', "0000000000000", "00000005", "Квас", "0000003000000000")})},
        {"article and code, a category and the name", "t.csv",
         W("Артикул;Код;Товар;Наименование;Цена\r\nA-1;6;Напитки;Морс;20\r\n"), {}, 2,
         {"Строка заголовка: 1", "Столбцы 'Артикул' и 'Код' подходят для поля 'Код'"}, "OLD"},
        {"both settled", "t.csv", W("Артикул;Код;Товар;Наименование;Цена\r\nA-1;6;Напитки;Морс;20\r\n"),
         {"--column", "Код=Код", "--column", "Наименование=Наименование"}, 0,
         {"Строка заголовка: 1", "Прочитано строк: 1, принято: 1, отклонено: 0",
          "Преобразование успешно завершено"},
         Lines({Record('7', "0000000000000", "00000006", "Морс", "0000002000000000")})},
        {"two barcode columns", "t.csv", W("Код;Наименование;Цена;ШК;EAN\r\n7;Сок;1;1;2\r\n"), {}, 2,
         {"Строка заголовка: 1", "Столбцы 'ШК' и 'EAN' подходят для поля 'Штрихкод'"}, "OLD"},
        {"a chosen header the sheet lacks", "t.csv", prices, {"--column", "Цена=Опт"}, 2,
         {"Строка заголовка: 1", "Нет столбца 'Опт'"}, "OLD"},
    });
    // A field name the program does not know is a usage error.
    for (const char* wrong : {"Скидка=Цена", "Цена", "Номер=Цена"}) {
        // The three arguments are an unknown field, one without an equals sign, and a heading of
        // the exported table that cannot be chosen as a field. Unlike the refusals above, which
        // appear in the log, the usage text is looked for in the error output.
        const ScenarioResult r = RunCommandLine({"import", "--column", wrong, "t.csv", "out.tov"},
                                                {{"t.csv", prices}, {"out.tov", "OLD"}});
        EXPECT_EQ(r.status, 2) << wrong;
        EXPECT_NE(r.errors.find("usage: bdtovar-run"), std::string::npos) << wrong;
        EXPECT_EQ(r.Read("out.tov"), "OLD") << wrong;
    }
}

// A repeat is judged on the packed record: "01" is code 1, and an active and
// a deleted record may share a code as an export of such a file writes them.
TEST(SupplierPriceList, ARowRepeatingAnEarlierRowsCodeOrBarcodeIsRefused) {
    // Rows 5 and 6 both have barcode 0 and both are accepted, because zero means no barcode and
    // cannot repeat. Row 8 is refused for its price, so it does not claim code 5, and row 9 with
    // the same code goes in. Of eight rows, 3, 4 and 8 are refused.
    RunListCases({
        {"new file", "t.csv",
         W("Код;Наименование;Цена;Штрихкод;Удалена\r\n1;Молоко;10;4600000000012;\r\n01;Кефир;11;;\r\n"
           "2;Хлеб;12;4600000000012;\r\n3;Соль;13;0;\r\n4;Сахар;14;0;\r\n1;Молоко старое;9;4600000000012;да\r\n"
           "5;Перец;x;;\r\n5;Перец;15;;\r\n"),
         {}, 1,
         {"Строка заголовка: 1", "Строка 3. Код 01 повторяет строку 2",
          "Строка 4. Штрих-код 4600000000012 повторяет строку 2",
          "Строка 8. Неверный формат или значение в поле 'Цена'",
          "Прочитано строк: 8, принято: 5, отклонено: 3", "Выполнено с отказами: 3"},
         Lines({Record('7', "4600000000012", "00000001", "Молоко", "0000001000000000"),
                Record('7', "0000000000000", "00000003", "Соль", "0000001300000000"),
                Record('7', "0000000000000", "00000004", "Сахар", "0000001400000000"),
                Record('0', "4600000000012", "00000001", "Молоко старое", "0000000900000000"),
                Record('7', "0000000000000", "00000005", "Перец", "0000001500000000")})},
    });
}

// Each record changes once; a barcode another record holds is refused until
// the sheet has moved that record to another barcode.
TEST(SupplierPriceList, UpdatesCountRecordsAndKeepBarcodesApart) {
    // The starting file: milk is record 1 and bread record 2. The message about a barcode already
    // taken refers to these numbers, while repeats within the sheet refer to sheet rows.
    const std::string milk = Record('7', "4600000000012", "00000101", "Молоко", "0000001000000000");
    const std::string bread = Record('7', "4600000000029", "00000102", "Хлеб", "0000000500000000");
    // Row 4 asks for the bread's barcode while record 2 still holds it and is refused. Row 5 then
    // moves the bread to the barcode ending in 36, so row 6 may take the one ending in 29. Row 7
    // wants the barcode that row 5 has just given out and is refused. The order of the rows
    // therefore decides the result.
    const ScenarioResult r = RunCommandLine(
        {"import", "--update", "t.csv", "shop.tov"},
        {{"t.csv", W("Код;Наименование;Цена;Штрихкод\r\n101;Молоко;20;\r\n101;Молоко;21;\r\n"
                     "103;Булка;5;4600000000029\r\n102;Хлеб;7;4600000000036\r\n104;Батон;3;4600000000029\r\n"
                     "105;Сушки;3;4600000000036\r\n101;Молоко;20;\r\n")},
         {"shop.tov", Lines({milk, bread})}});
    EXPECT_EQ(r.status, 1) << r.Output();
    // Rows 2, 5 and 6 are accepted: two records updated and one added, which makes three saved.
    // Row 8 is refused although it repeats row 2 exactly, as a code may occur only once in a sheet
    // whatever its values.
    EXPECT_EQ(AfterOpening(r), (Lines_{"Из файла считано 2 зап.", "Строка заголовка: 1",
                                       "Строка 3. Код 101 повторяет строку 2",
                                       "Строка 4. Штрих-код 4600000000029 уже есть у записи 2",
                                       "Строка 7. Штрих-код 4600000000036 повторяет строку 5",
                                       "Строка 8. Код 101 повторяет строку 2",
                                       "Прочитано строк: 7, принято: 3, отклонено: 4",
                                       "Обновлено записей: 2, добавлено: 1, без изменений: 0",
                                       "Сохранение внесенных изменений", "Сохранение файла. Подождите",
                                       "Cохранено записей 3", "Выполнение успешно закончено", "Выполнено с отказами: 4"}));
    // The milk keeps its barcode although its cell in the sheet is empty: on an update an empty
    // barcode means no change, not removal.
    EXPECT_EQ(r.Read("shop.tov"),
              Lines({Record('7', "4600000000012", "00000101", "Молоко", "0000002000000000"),
                     Record('7', "4600000000036", "00000102", "Хлеб", "0000000700000000"),
                     Record('7', "4600000000029", "00000104", "Батон", "0000000300000000")}));
}

// Names a spreadsheet program would take for formulas are written to CSV
// behind an apostrophe (shown as text) and come back as they were.
TEST(SupplierPriceList, FormulaLikeNamesAreGuardedInCsvAndComeBack) {
    // Each pair is a name and its cell in the CSV file. The guard goes before a leading =, +, - or
    // @. A name that already starts with an apostrophe and such a sign gets a second one, so that
    // taking one away on import restores it. "'Апостроф" stays as it is because no sign follows.
    // Where CSV quoting is needed, the apostrophe goes inside the quotes.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"=1+2", "'=1+2"},
        {"=HYPERLINK(\"http://x.ru\")", "\"'=HYPERLINK(\"\"http://x.ru\"\")\""},
        {"+7 злаков", "'+7 злаков"},
        {"-5% скидка", "'-5% скидка"},
        {"@дом", "'@дом"},
        {"'=уже с апострофом", "''=уже с апострофом"},
        {"'Апостроф", "'Апостроф"},
        {"Молоко = 1 л", "Молоко = 1 л"},
    };
    std::vector<std::string> records;
    // The code is seven zeros and one digit, which gives the required eight characters only while
    // the list has at most nine names.
    for (size_t i = 0; i < names.size(); ++i)
        records.push_back(Record('7', "0000000000000", "0000000" + std::to_string(i + 1), names[i].first,
                                 "0000001000000000"));
    const std::string file = Lines(records);
    const ScenarioResult out = RunCommandLine({"export", "db.tov", "t.csv"}, {{"db.tov", file}});
    ASSERT_EQ(out.status, 0) << out.Output();
    const std::string csv = out.Read("t.csv");
    // The code is written without its leading zeros, and the separators on both sides make the
    // match cover the whole name cell, so an apostrophe too many or too few fails.
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_NE(csv.find(W(';' + std::to_string(i + 1) + ';' + names[i].second + ";10,00;")), std::string::npos)
            << names[i].first << "\n" << csv;
    // The exported bytes are imported unchanged, and the result must equal the first database byte
    // for byte, which covers codes and prices as well as names.
    const ScenarioResult back = RunCommandLine({"import", "t.csv", "out.tov"}, {{"t.csv", csv}});
    EXPECT_EQ(back.status, 0) << back.Output();
    EXPECT_TRUE(back.Read("out.tov") == file) << back.Read("out.tov");
}

// The window's import shows the columns first: two price columns leave the
// price without one, "Загрузить" is refused until it has one and while one
// column is chosen twice, and "Отмена" ends the operation.
TEST(SupplierPriceList, TheColumnDialogShowsTheColumnsAndTakesTheUsersChoice) {
    // The columns run from A to E, with the two prices in C and D and the barcode in E. The title
    // above puts the header on row 2.
    const std::string sheet = W("Прайс-лист\r\nКод;Наименование;Цена;Розничная цена;ШК\r\n5;Квас;30;45,50;\r\n");
    // The first "press ok" is refused because the price has no column. The user then sets the
    // price to D and the barcode to A, which the code already uses, so the second is refused too.
    // Clearing the barcode with "-" lets the third through. The second import agrees to overwrite
    // the file and then cancels in the dialog.
    const ScenarioResult r = RunScenario(
        "group 3\nitem 5\npress execute\nopen bd_tovar/price.csv\nopen bd_tovar/new.tov\n"
        "press ok\ncolumn Цена D\ncolumn Штрихкод A\npress ok\ncolumn Штрихкод -\npress ok\n"
        "press execute\nopen bd_tovar/price.csv\nopen bd_tovar/new.tov\nyes\npress cancel\n",
        {{"bd_tovar/price.csv", sheet}});
    EXPECT_EQ(r.status, 0) << r.Output();
    // The second import shows the first proposal again, so choices made in the dialog do not carry
    // over to the next run.
    EXPECT_EQ(OperationOutput(r, "[columns] Удалена=-; Штрихкод=E; Код=A; Наименование=B; Цена=-; Отдел=-; Налоги=-"),
              (Lines_{"[columns] Удалена=-; Штрихкод=E; Код=A; Наименование=B; Цена=-; Отдел=-; Налоги=-",
                      "[message] Не выбран столбец для поля 'Цена'",
                      "[columns] Удалена=-; Штрихкод=E; Код=A; Наименование=B; Цена=D; Отдел=-; Налоги=-",
                      "[columns] Удалена=-; Штрихкод=A; Код=A; Наименование=B; Цена=D; Отдел=-; Налоги=-",
                      "[message] Столбец A выбран для полей 'Штрихкод' и 'Код'",
                      "[columns] Удалена=-; Штрихкод=-; Код=A; Наименование=B; Цена=D; Отдел=-; Налоги=-",
                      "Строка заголовка: 2", "Прочитано строк: 1, принято: 1, отклонено: 0",
                      "Преобразование успешно завершено", "Преобразование таблицы (CSV, XLSX) в общий файл 'TOV'",
                      "[dialog input $W/bd_tovar *.csv;*.xlsx|*.csv;*.xlsx|*.csv|*.csv|*.xlsx|*.xlsx] bd_tovar/price.csv",
                      "Преобразование файла:", "bd_tovar/price.csv",
                      "[dialog result Результирующий файл $W/bd_tovar *.tov|*.tov] bd_tovar/new.tov", "Файл результирующий:",
                      "bd_tovar/new.tov",
                      "[question bd_tovar/new.tov] Файл уже существует. Обновить его данными таблицы?", "[answer] yes",
                      "[columns] Удалена=-; Штрихкод=E; Код=A; Наименование=B; Цена=-; Отдел=-; Налоги=-",
                      "Отказ от продолжения выполнения", "Операция не выполнена"}));
    // The price 45.50 comes from column D, and the barcode is zero since its column was cleared.
    // The file still holds this after the second import: answering yes to the overwrite question
    // changes nothing until the dialog is confirmed.
    EXPECT_EQ(r.Read("bd_tovar/new.tov"), Lines({Record('7', "0000000000000", "00000005", "Квас", "0000004550000000")}));
    // What the user could not do in the dialog is a scenario error.
    for (const char* wrong : {"column Скидка A", "column Цена Z", "column Цена 4"}) {
        // The wrong lines name an unknown field, a column beyond the five the sheet has, and a
        // column given as a number instead of a letter.
        const ScenarioResult bad = RunScenario(
            std::string("group 3\nitem 5\npress execute\nopen bd_tovar/price.csv\nopen bd_tovar/new.tov\n") + wrong +
                "\npress ok\n",
            {{"bd_tovar/price.csv", sheet}});
        EXPECT_EQ(bad.status, 2) << wrong << bad.Output();
    }
}

// After an import with refused rows the window offers its result in the
// product table window; an import without findings asks nothing.
TEST(SupplierPriceList, AnImportWithFindingsOffersItsResultInTheTable) {
    // The common part ends with the dialog confirmed. What follows depends on the findings, so
    // each run adds its own answers.
    const std::string start = "group 3\nitem 5\npress execute\nopen bd_tovar/price.csv\nopen bd_tovar/new.tov\npress ok\n";
    // No scanner chosen and no serial port to probe: the table window polls
    // none, whatever ports the machine has and whoever holds them.
    const ScenarioResult r = RunScenario(start + "yes\nshow\npress close\n",
                                         {{"bd_tovar/price.csv", W("Код;Наименование;Цена\r\n1;Соль;10\r\n2;Сахар;x\r\n")},
                                          {"bd.cfg", "03"},
                                          {"ports.cfg", ""}});
    EXPECT_EQ(r.status, 0) << r.Output();
    // Two rows were read and one was refused, so the table opened from the result has a single
    // row. The refusal is announced in a message first, and only then comes the question about
    // opening the table.
    EXPECT_EQ(OperationOutput(r, "Строка заголовка: 1"),
              (Lines_{"Строка заголовка: 1", "Строка 3. Неверный формат или значение в поле 'Цена'",
                      "Прочитано строк: 2, принято: 1, отклонено: 1", "Выполнено с отказами: 1",
                      "[message] Выполнено с отказами: 1",
                      "[question bd_tovar/new.tov] Открыть результат в таблице?", "[answer] yes", "Из файла считано 1 зап.",
                      "[table] file=\"bd_tovar/new.tov\" rows=1 shown=1 selected=0 changed=no findings=0",
                      "[table] file=\"bd_tovar/new.tov\" rows=1 shown=1 selected=0 changed=no findings=0",
                      "[row 1] deleted=no barcode=\"0\" code=\"1\" name=\"Соль\" price=\"10.00\" dept=\"0\" taxes=\"0000\"",
                      "[table closed]", "Таблица товаров закрыта"}));
    // The same start with one good row and no further answers: the scenario has to end with status
    // 0 without any question about the result.
    const ScenarioResult clean = RunScenario(start, {{"bd_tovar/price.csv", W("Код;Наименование;Цена\r\n1;Соль;10\r\n")}});
    EXPECT_EQ(clean.status, 0) << clean.Output();
    EXPECT_EQ(clean.Output().find("Открыть результат"), std::string::npos) << clean.Output();
}

}  // namespace
