// The spreadsheet exchange end to end through bdtovar-run: the export's CSV
// bytes and what openpyxl reads in its XLSX, the import of tables written by
// other programs, the refused rows, bad input, the update mode and the round
// trip of a full database.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/spreadsheet_test_util.h"
#include "tests/test_backend.h"

namespace {

using Lines_ = std::vector<std::string>;  // expected output lines, UTF-8

// A record is one flag character, 13 barcode digits, 8 code digits, the name, then 16 digits: ten
// of price in hundredths, two of department, four of taxes. In "0000004590031000" these are 45,90,
// department 3 and taxes 1000. Flag '7' marks an active record, '0' a deleted one. The quotes and
// the semicolon in this name force quoting in the CSV.
const std::string Milk = Record('7', "4607001234567", "00000123", "Молоко \"Весёлое\"; 1л", "0000004590031000");
// The deleted record with the smallest values: a barcode of zeros, 0,05 as the price, department 0
// and no taxes. They show that a zero is written out as 0 and not left blank.
const std::string Bread = Record('0', "0000000000000", "00000007", "Хлеб", "0000000005000000");
// The upper end of the fields: the largest code and price, department 16 and four different taxes.
// The blank in front of the name has to survive the export.
const std::string Salt = Record('7', "0000000000042", "99999999", " Соль", "9999999999161234");

// ---- Export -------------------------------------------------------------------------------

TEST(SpreadsheetExport, CsvIsWindows1251SemicolonsAndQuotesWhereNeeded) {
    // The "$$$CLR" line stands between two records but is no record. It gets no row and takes no
    // number, so Bread is row 2 and the count is 3.
    const ScenarioResult r = RunCommandLine({"export", "shop.tov", "shop.csv"},
                                        {{"shop.tov", Lines({Milk, "$$$CLR", Bread, Salt})}});
    EXPECT_EQ(r.status, 0) << r.Output();
    EXPECT_EQ(AfterOpening(r), (Lines_{"Выгружено записей: 3", "Преобразование успешно завершено"}));
    // Leading zeros go from barcode, code and department, so "0000000000042" becomes 42, while
    // taxes keep their four digits as 0000. Flag '0' turns into "да" and '7' into an empty cell.
    // Only the name with a semicolon and quotes is quoted, with its inner quotes doubled; the
    // leading blank of Salt needs none.
    EXPECT_EQ(r.Read("shop.csv"),
              CsvHeader() + W("1;;4607001234567;123;\"Молоко \"\"Весёлое\"\"; 1л\";45,90;3;1000\r\n"
                              "2;да;0;7;Хлеб;0,05;0;0000\r\n"
                              "3;;42;99999999; Соль;99999999,99;16;1234\r\n"));
}

// Each cell is listed as value, type and number format. Barcode, code and taxes must be text
// ('s'), so that 0000 keeps its zeros and a barcode is not shown as a rounded number. Number,
// price and department are numeric ('n'), and the price alone has the format 0.00.
TEST(SpreadsheetExport, XlsxAsOpenpyxlReadsIt) {
    const ScenarioResult r = RunCommandLine({"export", "shop.tov", "shop.xlsx"},
                                        {{"shop.tov", Lines({Milk, Bread, Salt})}});
    ASSERT_EQ(r.status, 0) << r.Output();
    // The filter ends at H4 because the sheet has eight columns and a header above three records.
    // The final line, rows=4, confirms that nothing follows the last record.
    EXPECT_EQ(ReadBook(r.dir + "/shop.xlsx"),
              (Lines_{"sheets=['Товары'] freeze=A2 filter=A1:H4",
                      "widths=[9, 11, 17, 12, 43, 14, 9, 10]",
                      "'Номер'/s/General/bold 'Удалена'/s/General/bold 'Штрихкод'/s/General/bold "
                      "'Код'/s/General/bold 'Наименование'/s/General/bold 'Цена'/s/General/bold "
                      "'Отдел'/s/General/bold 'Налоги'/s/General/bold",
                      "1/n/General None/n/General '4607001234567'/s/General '123'/s/General "
                      "'Молоко \"Весёлое\"; 1л'/s/General 45.9/n/0.00 3/n/General '1000'/s/General",
                      "2/n/General 'да'/s/General '0'/s/General '7'/s/General 'Хлеб'/s/General "
                      "0.05/n/0.00 0/n/General '0000'/s/General",
                      "3/n/General None/n/General '42'/s/General '99999999'/s/General "
                      "' Соль'/s/General 99999999.99/n/0.00 16/n/General '1234'/s/General",
                      "rows=4"}));
}

// The result file exists beforehand with the text OLD. A refusal must therefore come before the
// old file is replaced, whether it is the name or the contents of the input that is at fault.
TEST(SpreadsheetExport, FaultyRecordsAndBadNamesWriteNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        // The common file's raw bytes. Lines supplies the line ends, so passing Milk bare gives
        // the case of a last line without CR LF. In the faulty record the 'x' is the 12th barcode
        // character; with the flag in front of it this is position 13, as the log says.
        std::string tov;
        Lines_ log;
    } cases[] = {
        {"a record the structure rules refuse",
         {"export", "shop.tov", "shop.csv"},
         Lines({Milk, Record('7', "46070012345x7", "00000123", "Сыр", "0000004590031000")}),
         {"Запись 2, позиция 13. Недопустимый символ", "Обнаружены ошибки"}},
        {"a line without its CR LF", {"export", "shop.tov", "shop.csv"}, Milk,
         {"Ошибка в файле в строке 1", "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)"}},
        {"neither .csv nor .xlsx", {"export", "shop.tov", "shop.ods"}, Lines({Milk}),
         {"Недопустимое расширение имени файла"}},
        {"an import whose result is no common file", {"import", "shop.tov", "shop.csv"}, "",
         {"Недопустимое расширение имени файла"}},
    };
    for (const Case& c : cases) {
        const std::string out = c.args[2];  // the result of either command
        // Both files are put in place for the run, even where the name alone decides. An .ods
        // result or an import into .csv is thus refused for its extension and not for a missing
        // file.
        const ScenarioResult r = RunCommandLine(c.args, {{"shop.tov", c.tov}, {out, "OLD"}});
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_EQ(AfterOpening(r), c.log) << c.what;
        EXPECT_EQ(r.Read(out), "OLD") << c.what;
    }
}

// ---- Import -------------------------------------------------------------------------------

struct ImportCase {
    const char* what;
    std::string name;   // the table's file name
    std::string bytes;  // the table
    // 0 when no row was refused, 1 when some rows were refused but the rest were written, 2 when
    // the operation failed and no result was made.
    int status;
    // Compared whole and in order, so a message too many fails the case as surely as one that is
    // missing.
    Lines_ log;         // after the opening lines
    std::string tov;    // the result
};

// Runs each table as a plain import into out.tov, which is not among the files supplied, so the
// records compared come from the table alone. Use it for cases that end with a result; those that
// must leave an old file untouched seed one themselves.
void RunImportCases(const std::vector<ImportCase>& cases) {
    for (const ImportCase& c : cases) {
        const ScenarioResult r = RunCommandLine({"import", c.name, "out.tov"}, {{c.name, c.bytes}});
        // The program's output and its error text go into the failure message, since a wrong
        // status alone does not tell which row or step caused it.
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.Output() << r.errors;
        EXPECT_EQ(AfterOpening(r), c.log) << c.what;
        EXPECT_EQ(r.Read("out.tov"), c.tov) << c.what;
    }
}

// Neither separator nor encoding is given on the command line, so the import has to work them out
// from the table: commas, tabs and semicolons, UTF-8 with and without a mark, Windows-1251. Rows
// are numbered as in the sheet, the header and blank lines included. A rounded price is a warning
// and its row stays accepted, whereas an unreadable price refuses the row.
TEST(SpreadsheetImport, TablesOfOtherProgramsAndEncodings) {
    // Shared by the comma and the tab table, which must give identical records. Neither has a
    // department or tax column, so the tail after the price 119,90 is 00 and 0000.
    const std::string milk = Record('7', "4600000000012", "00000101", "Молоко", "0000011990000000");
    // The name holds a semicolon. It is quoted in the comma table and bare in the tab table, and
    // in neither may it be taken for a separator. The empty barcode cell becomes thirteen zeros.
    const std::string cocoa = Record('7', "0000000000000", "00000102", "Какао; «Золотое»", "0000004500000000");
    // Two results are easy to misread. In the ragged table the row for code 102 keeps department 3
    // and drops the two fields after it. In the last table the line break inside the quoted name
    // is CR and LF, and each becomes a blank, so the name has two blanks in the middle; the price
    // "1.5 ₽" is read as 1.50.
    RunImportCases({
        {"openpyxl: own column names, an extra column, number and empty cells, a date and a "
         "boolean where the price belongs, three decimals rounded",
         "prices.xlsx", Book("supplier"), 1,
         {"Лист: Прайс", "Строка заголовка: 1",
          "Строка 4. Неверный формат или значение в поле 'Цена'",
          "Строка 5. Неверный формат или значение в поле 'Цена'",
          "Строка 6. Цена 1.234 округлена до 1.23",
          "Прочитано строк: 6, принято: 4, отклонено: 2", "Предупреждений: 1",
          "Выполнено с отказами: 2"},
         Lines({Record('7', "0460000000001", "00000101", "Молоко 3,2%", "0000011990030000"),
                Record('7', "0000000000000", "00000102", "Хлеб «Дарницкий»", "0000004500000000"),
                Record('7', "0000000000000", "00000105", "Кофе", "0000000123000000"),
                Record('7', "0000000000000", "00000106", "Сахар", "0000008950160000")})},
        {"hand-made: shared strings in rich runs, inline strings, cached formula values, a "
         "missing row, a shared string out of range, a boolean price",
         "made.xlsx", Book("handmade"), 1,
         {"Лист: Лист1", "Строка заголовка: 1",
          "Строка 5. Ссылка на отсутствующую общую строку",
          "Строка 6. Неверный формат или значение в поле 'Цена'",
          "Прочитано строк: 4, принято: 2, отклонено: 2", "Выполнено с отказами: 2"},
         Lines({Record('7', "0000000000000", "00000201", "Вода «Родник»", "0000002450000000"),
                Record('7', "0000000000000", "00000202", "Сок", "0000008000000000")})},
        {"UTF-8 with a byte order mark, commas, a decimal point, a quoted separator", "a.csv",
         "\xEF\xBB\xBF" "Code,Name,Price,EAN\r\n101,Молоко,119.90,4600000000012\r\n"
         "102,\"Какао; «Золотое»\",45,\r\n",
         0, {"Строка заголовка: 1", "Прочитано строк: 2, принято: 2, отклонено: 0",
             "Преобразование успешно завершено"},
         Lines({milk, cocoa})},
        {"Windows-1251, tabs, LF line ends, a decimal comma", "b.csv",
         W("Код\tНаименование\tЦена\tШтрихкод\n101\tМолоко\t119,90\t4600000000012\n"
           "102\tКакао; «Золотое»\t45\t\n"),
         0, {"Строка заголовка: 1", "Прочитано строк: 2, принято: 2, отклонено: 0",
             "Преобразование успешно завершено"},
         Lines({milk, cocoa})},
        {"ragged rows: a short one lacks its price, a long one's extra fields are ignored", "r.csv",
         W("Код;Наименование;Цена;Отдел\r\n101;Молоко\r\n102;Хлеб;5;3;лишнее;ещё\r\n"), 1,
         {"Строка заголовка: 1", "Строка 2. Неверный формат или значение в поле 'Цена'",
          "Прочитано строк: 2, принято: 1, отклонено: 1", "Выполнено с отказами: 1"},
         Lines({Record('7', "0000000000000", "00000102", "Хлеб", "0000000500030000")})},
        {"UTF-8 without a mark, a quoted line break (a blank in the name), blank lines skipped "
         "but counted as rows of the sheet",
         "c.csv", "Код;Наименование;Цена\r\n\r\n101;\"Моло\r\nко\";1\r\n\n\r\n102;Сыр;1.5 ₽\r\n",
         0, {"Строка заголовка: 1", "Прочитано строк: 2, принято: 2, отклонено: 0",
             "Преобразование успешно завершено"},
         Lines({Record('7', "0000000000000", "00000101", "Моло  ко", "0000000100000000"),
                Record('7', "0000000000000", "00000102", "Сыр", "0000000150000000")})},
    });
}

// Apart from the first and last rows, each row breaks a rule and must yield one message, while the
// import goes on to the next row. This way a single run shows that a refusal does not stop the
// import or spoil the rows after it.
TEST(SpreadsheetImport, EachRuleOfTheRecordEditorRefusesItsRow) {
    const std::string rows[] = {
        "1;;;101;Годный;1,00;;",
        "2;;;102;Цена;12,5,0;;",
        "3;;;103;Цена;;;",
        "4;;;00000000;Код;1;;",
        "5;;;10a;Код;1;;",
        "6;;;123456789;Код;1;;",
        "7;;46000000000123;104;ШК;1;;",
        "8;;0000000000000;105;ШК;1;;",
        "9;;;106;Отдел;1;17;",
        "10;;;107;Налоги;1;;1120",
        "11;;;108;Налоги;1;;5000",
        "12;;;109;Налоги;1;;12345",
        "13;может;;110;Удалена;1;;",
        "14;ДА;;111;Очень длинное название, которое не влезает в сорок знаков;123456789;;",
        "15;да;;112;Удаленная;0;;",
    };
    // The same header the export writes, which also proves that an exported table is recognised on
    // the way back in.
    std::string csv = CsvHeader();
    for (const std::string& row : rows) csv += W(row) + "\r\n";
    // Rows 2 to 14 give the 13 refusals. Department 17 is above the limit of 16, and taxes 1120
    // name tax 1 twice, though repeated zeros are allowed. The price 123456789 is well formed but
    // would need eleven digits in hundredths, where the record has ten, so the record check
    // refuses it. Row 15 shows that a deleted record may have a price of zero, which gives a tail
    // of sixteen zeros.
    RunImportCases({{"one row per rule", "t.csv", csv, 1,
                     {"Строка заголовка: 1",
                      "Строка 3. Неверный формат или значение в поле 'Цена'",
                      "Строка 4. Неверный формат или значение в поле 'Цена'",
                      "Строка 5. Нулевое значение в поле 'Код'",
                      "Строка 6. Неверное значение в поле 'Код'",
                      "Строка 7. Неверный формат в поле 'Код'",
                      "Строка 8. Неверный формат в поле 'Штрих-код'",
                      "Строка 9. Нулевое значение в поле 'Штрих-код'",
                      "Строка 10. Неверное значение в поле 'Отдел'",
                      "Строка 11. Дублирующиеся налоги",
                      "Строка 12. Неверное значение в поле 'Налоги'",
                      "Строка 13. Неверный формат в поле 'Налоги'",
                      "Строка 14. Неверное значение в поле 'Удалена'",
                      "Строка 15. Ошибка записи БД товаров. Цена товара",
                      "Прочитано строк: 15, принято: 2, отклонено: 13",
                      "Выполнено с отказами: 13"},
                     Lines({Record('7', "0000000000000", "00000101", "Годный", "0000000100000000"),
                            Record('0', "0000000000000", "00000112", "Удаленная", "0000000000000000")})}});
}

// Code, name and price are required in a plain import, the other columns are optional. Case,
// surplus blanks and the letter ё do not matter, and some longer forms such as "Цена, руб." are
// known. The match is not by prefix: "Кодекс" is not the code, and "Цена закупки, руб." must not
// be taken for the selling price.
TEST(SpreadsheetImport, HeaderNamesMatchWithoutCaseBlanksOrYo) {
    struct Case {
        std::string header;
        // Left empty for a header that must be accepted; this is what the loop below decides on.
        Lines_ log;
    } cases[] = {
        {"Номер;Удалена;Штрихкод;Код;Наименование;Цена;Отдел;Налоги", {}},
        {" plu ;ТОВАР;Розничная  цена;Штрих-код;Секция;TAXES", {}},
        {"АРТИКУЛ;Название;PRICE;шк;department;налоги", {}},
        {"Код;Наименование;Цёна;ОТДЁЛ", {}},
        {" Код товара ;Наименование товара;Цена, руб.;Отдел (секция);Штрих код", {}},
        {"Код;Наименование;Цена (руб.);Налоги, код схемы", {}},
        {"Код;Наименование;Цена руб.", {}},
        {"Код;Наименование;Розн. цена", {}},
        {"Код;Наименование;Цена продажи", {}},
        {"Код;Наименование;Цена розничная", {}},
        {"Код;Наименование;Цена закупки, руб.", {"Строка заголовка: 1", "Нет столбца 'Цена'"}},
        {"Код;Наименование", {"Строка заголовка: 1", "Нет столбца 'Цена'"}},
        {"Наименование;Цена", {"Строка заголовка: 1", "Нет столбца 'Код'"}},
        {"Код;Цена;Отдел", {"Строка заголовка: 1", "Нет столбца 'Наименование'"}},
        {"Кодекс;Наименование;Цена", {"Строка заголовка: 1", "Нет столбца 'Код'"}},
    };
    for (const Case& c : cases) {
        // The table is a header with no rows beneath it, so the outcome depends on the column
        // names and nothing else.
        const ScenarioResult r = RunCommandLine({"import", "t.csv", "out.tov"},
                                            {{"t.csv", W(c.header + "\r\n")}, {"out.tov", "OLD"}});
        if (c.log.empty()) {
            EXPECT_EQ(r.status, 0) << c.header;
            // A table without data rows is a success and replaces OLD with an empty file. That
            // differs from a table whose rows were all refused, which fails and leaves the old
            // result.
            EXPECT_EQ(r.Read("out.tov"), "") << c.header;
        } else {
            EXPECT_EQ(r.status, 2) << c.header;
            EXPECT_EQ(AfterOpening(r), c.log) << c.header;
            EXPECT_EQ(r.Read("out.tov"), "OLD") << c.header;
        }
    }
}

// Faults that end the whole import, unlike a bad cell that costs just its row. Where the header
// was found first, its line still appears in the log before the error. The NUL case is the odd
// one: its single row is refused in the ordinary way, and the import then fails because no row was
// accepted.
TEST(SpreadsheetImport, BadInputIsNamedAndLeavesTheResultAlone) {
    const std::string header = "Код;Наименование;Цена\r\n";
    std::string big = header;
    // Every one of these rows is valid by itself, so it is their number alone that makes the
    // import fail, after the header has been read.
    for (unsigned i = 1; i <= 100000; ++i) big += std::to_string(i) + ";Товар;1\r\n";
    struct Case {
        const char* what;
        // Byte strings with a NUL inside are built with an explicit length (9 and 8 bytes),
        // because the constructor from a plain literal would stop at the first NUL and the case
        // would test something else.
        std::string name, bytes;
        Lines_ log;
    } cases[] = {
        {"an unclosed quote", "t.csv", header + "1;\"Молоко;1\r\n2;Хлеб;2\r\n",
         {"Строка заголовка: 1", "Строка 2. Кавычка не закрыта до конца файла"}},
        {"a field of 1 MB", "t.csv", header + "1;" + std::string(1 << 20, 'x') + ";1\r\n",
         {"Строка заголовка: 1", "Строка 2. Ячейка длиннее 65536 байт"}},
        {"a row of 20 fields of 60 KB", "t.csv", header + [] {
             std::string row = "1;x;1";
             // Each field of 60000 bytes stays under the cell bound of 65536, but twenty of them
             // make 1200000 bytes and pass the row bound of 1048576. With longer fields the cell
             // bound would be hit first and this case would no longer reach the row bound.
             for (int i = 0; i < 20; ++i) row += ";" + std::string(60000, 'y');
             return row + "\r\n";
         }(),
         {"Строка заголовка: 1", "Строка 2. Строка длиннее 1048576 байт"}},
        {"NUL bytes in every row", "t.csv", header + std::string("1;a\0b;1\r\n", 9),
         {"Строка заголовка: 1", "Строка 2. Символ с кодом 0 в ячейке", "Прочитано строк: 1, принято: 0, отклонено: 1",
          "Ни одна строка таблицы не принята"}},
        {"a UTF-16 file", "t.csv", std::string("\xFF\xFE" "K\0o\0d\0", 8),
         {"Файл в кодировке UTF-16: сохраните таблицу как CSV в UTF-8 или Windows-1251"}},
        {"a file that is no table", "t.xlsx", "%PDF-1.4 binary",
         {"Файл не является книгой XLSX (архив ZIP испорчен или это не ZIP)"}},
        {"a text file that has no header", "t.csv", "\x7F" "ELF\x02\x01\x01",
         {"Нет столбца 'Код'"}},
        {"an XLSX without a sheet", "t.xlsx", Book("nosheet"), {"В книге XLSX нет ни одного листа"}},
        {"a broken archive", "t.xlsx", Book("broken"),
         {"Файл не является книгой XLSX (архив ZIP испорчен или это не ZIP)"}},
        {"a sheet that inflates past its bound", "t.xlsx", Book("bomb"),
         {"Книга XLSX распаковывается в недопустимо большой объём"}},
        {"a document type declaration", "t.xlsx", Book("doctype"),
         {"Книга XLSX испорчена: недопустимое описание типа документа"}},
        {"a sheet of 100000 rows", "t.csv", big, {"Строка заголовка: 1", "Ошибка", "Превышена длина файла"}},
    };
    for (const Case& c : cases) {
        const ScenarioResult r =
            RunCommandLine({"import", c.name, "out.tov"}, {{c.name, c.bytes}, {"out.tov", "OLD"}});
        EXPECT_EQ(r.status, 2) << c.what;
        Lines_ log = AfterOpening(r);
        // The progress lines of a long sheet are not the point here.
        std::erase_if(log, [](const std::string& l) { return l.rfind("Обработана запись", 0) == 0; });
        EXPECT_EQ(log, c.log) << c.what;
        EXPECT_EQ(r.Read("out.tov"), "OLD") << c.what;
        // Besides the untouched old result, no partial file may be left behind next to it.
        EXPECT_FALSE(r.Exists("out.tov.part")) << c.what;
    }
}

// ---- Update mode ----------------------------------------------------------------------------

TEST(SpreadsheetUpdate, PricesChangeRecordsAreAddedTheRestStays) {
    // Active at 100,00 with department 3 and taxes 1000. The sheet has neither of those two
    // columns, so after the update to 119,90 the tail must still end in 031000.
    const std::string a = Record('7', "4600000000001", "00000101", "Молоко", "0000010000031000");
    const std::string b = Record('7', "4600000000002", "00000102", "Хлеб", "0000004500000000");
    // Deleted, at 15,00. The sheet repeats its price and name, so the row counts as accepted but
    // unchanged.
    const std::string c = Record('0', "4600000000003", "00000103", "Соль", "0000001500000000");
    // The marker line sits after the first record here. It is not among the 3 records read, and
    // saving puts it at the end of the file, behind the added record.
    const std::string old = Lines({a, "$$$CLR", b, c});
    // One row for each outcome: 101 changes the price, 103 changes nothing, 104 is a new code and
    // is added, 105 has an unreadable price and is refused. Code 102 is not in the sheet and its
    // record must stay, so 4 records are saved.
    const std::string sheet = W("Код;Цена;Наименование\r\n101;119,90;\r\n103;15;Соль\r\n"
                                "104;20;Сахар\r\n105;abc;Перец\r\n");
    const ScenarioResult r = RunCommandLine({"import", "--update", "t.csv", "shop.tov"},
                                        {{"t.csv", sheet}, {"shop.tov", old}});
    EXPECT_EQ(r.status, 1) << r.Output();
    EXPECT_EQ(AfterOpening(r),
              (Lines_{"Из файла считано 3 зап.", "Строка заголовка: 1",
                      "Строка 5. Неверный формат или значение в поле 'Цена'",
                      "Прочитано строк: 4, принято: 3, отклонено: 1",
                      "Обновлено записей: 1, добавлено: 1, без изменений: 1",
                      "Сохранение внесенных изменений", "Сохранение файла. Подождите",
                      "Cохранено записей 4", "Выполнение успешно закончено", "Выполнено с отказами: 1"}));
    // The empty name cell leaves the name; a record marked deleted stays so
    // (the sheet has no such column).
    EXPECT_EQ(r.Read("shop.tov"),
              Lines({Record('7', "4600000000001", "00000101", "Молоко", "0000011990031000"), b, c,
                     Record('7', "0000000000000", "00000104", "Сахар", "0000002000000000"),
                     "$$$CLR"}));
    // The backup holds the file as it was before the update, with the marker line still in its old
    // place.
    EXPECT_EQ(r.Read("shop.bak"), old);
}

// A sheet with code and price is enough for an update, though a plain import would refuse it for
// lack of a name column. The missing column matters only when a code is unknown: 101 is updated,
// while 102 would need a new record and is refused on its own.
TEST(SpreadsheetUpdate, OnlyTheSheetsColumnsChangeAndNewRowsNeedAName) {
    const std::string a = Record('0', "4600000000001", "00000101", "Молоко", "0000010000031000");
    const std::string old = Lines({a});
    const ScenarioResult r = RunCommandLine(
        {"import", "--update", "t.csv", "shop.tov"},
        {{"t.csv", W("PLU;Price\r\n101;99\r\n102;5\r\n")}, {"shop.tov", old}});
    EXPECT_EQ(r.status, 1) << r.Output();
    EXPECT_EQ(AfterOpening(r), (Lines_{"Из файла считано 1 зап.", "Строка заголовка: 1",
                                       "Строка 3. Нет столбца 'Наименование'",
                                       "Прочитано строк: 2, принято: 1, отклонено: 1",
                                       "Обновлено записей: 1, добавлено: 0, без изменений: 0",
                                       "Сохранение внесенных изменений", "Сохранение файла. Подождите",
                                       "Cохранено записей 1", "Выполнение успешно закончено", "Выполнено с отказами: 1"}));
    // Price 100,00 becomes 99,00, and the flag '0', the barcode, the name, the department and the
    // taxes stay as they were.
    EXPECT_EQ(r.Read("shop.tov"),
              Lines({Record('0', "4600000000001", "00000101", "Молоко", "0000009900031000")}));
}

// A code held by an active and by a deleted record, in both orders: each
// exported row comes back onto its own record, so nothing changes.
TEST(SpreadsheetUpdate, AnActiveAndADeletedRecordOfOneCodeComeBackUnchanged) {
    // Code 5 has the active record first and code 6 the deleted one. If rows were matched to the
    // first record of their code, whatever its mark, one row of each pair would land on the wrong
    // record and overwrite its name and price.
    const std::string file = Lines({Record('7', "4600000000001", "00000005", "Молоко", "0000010000031000"),
                                    Record('0', "4600000000002", "00000005", "Вода", "0000002000000000"),
                                    Record('0', "4600000000003", "00000006", "Соль", "0000001500000000"),
                                    Record('7', "4600000000004", "00000006", "Сахар", "0000003000000000")});
    for (const char* table : {"t.csv", "t.xlsx"}) {
        const ScenarioResult out = RunCommandLine({"export", "db.tov", table}, {{"db.tov", file}});
        ASSERT_EQ(out.status, 0) << table << out.Output();
        // The table exported by the first run is fed back over the same common file, so a reported
        // change can only come from the matching or from a value altered on the way.
        const ScenarioResult back =
            RunCommandLine({"import", "--update", table, "db.tov"}, {{table, out.Read(table)}, {"db.tov", file}});
        EXPECT_EQ(back.status, 0) << table << back.Output();
        // With nothing changed the save is skipped altogether: the log ends in "Файл не изменен"
        // and has no saving lines.
        Lines_ log{"Из файла считано 4 зап.", "Строка заголовка: 1", "Прочитано строк: 4, принято: 4, отклонено: 0",
                   "Обновлено записей: 0, добавлено: 0, без изменений: 4", "Файл не изменен"};
        // A workbook also reports the sheet it reads, right after the count of records loaded; a
        // CSV file has no such line.
        if (std::string(table) == "t.xlsx") log.insert(log.begin() + 1, "Лист: Товары");
        EXPECT_EQ(AfterOpening(back), log) << table;
        EXPECT_TRUE(back.Read("db.tov") == file) << table;
    }
}

// A row marked deleted changes only a deleted record of its code; a row not
// so marked restores a deleted record when the code has no other.
TEST(SpreadsheetUpdate, ARowMarkedDeletedNeverReplacesAnActiveRecord) {
    const std::string milk = Record('7', "4600000000001", "00000101", "Молоко", "0000010000031000");
    const std::string salt = Record('0', "4600000000003", "00000103", "Соль", "0000001500000000");
    // The order of the rows matters. The row for 103 without a mark restores the deleted record 2
    // with the price 16,00. By the time the next row for 103, marked "да", is read, that record is
    // active, so the row is refused just like the one for 101. With these two rows swapped, the
    // marked one would meet a record still deleted.
    const ScenarioResult r = RunCommandLine(
        {"import", "--update", "t.csv", "shop.tov"},
        {{"t.csv", W("Код;Наименование;Цена;Удалена\r\n101;Вода;5;да\r\n103;Соль;16;\r\n103;Перец;2;да\r\n")},
         {"shop.tov", Lines({milk, salt})}});
    EXPECT_EQ(r.status, 1) << r.Output();
    EXPECT_EQ(AfterOpening(r), (Lines_{"Из файла считано 2 зап.", "Строка заголовка: 1",
                                       "Строка 2. Код 101 есть у действующей записи 1",
                                       "Строка 4. Код 103 есть у действующей записи 2",
                                       "Прочитано строк: 3, принято: 1, отклонено: 2",
                                       "Обновлено записей: 1, добавлено: 0, без изменений: 0",
                                       "Сохранение внесенных изменений", "Сохранение файла. Подождите",
                                       "Cохранено записей 2", "Выполнение успешно закончено", "Выполнено с отказами: 2"}));
    EXPECT_EQ(r.Read("shop.tov"),
              Lines({milk, Record('7', "4600000000003", "00000103", "Соль", "0000001600000000")}));
}

// ---- Round trip -------------------------------------------------------------------------------

TEST(SpreadsheetRoundTrip, AFullDatabaseComesBackByteForByteViaCsvAndXlsx) {
    // The same count at which the update test further down finds the table full, so the round trip
    // covers a database of the largest size used here.
    const std::vector<std::string> records = GeneratedRecords(59999);
    const std::string expected = Lines(records);
    for (const char* table : {"t.csv", "t.xlsx"}) {
        const ScenarioResult out = RunCommandLine({"export", "db.tov", table}, {{"db.tov", GeneratedCommonFile(59999)}});
        ASSERT_EQ(out.status, 0) << table << out.Output();
        // Only the table is passed to this run, not the first run's common file, so each record
        // compared has to be rebuilt from the exported cells.
        const ScenarioResult back = RunCommandLine({"import", table, "db.tov"}, {{table, out.Read(table)}});
        ASSERT_EQ(back.status, 0) << table << back.Output();
        // Compared as a plain boolean: on a mismatch EXPECT_EQ would print both files, some 60000
        // records each, into the test log.
        EXPECT_TRUE(back.Read("db.tov") == expected) << table;
        EXPECT_EQ(back.lines.back(), "Преобразование успешно завершено");
    }
}

}  // namespace

// ---- The window ------------------------------------------------------------------------------

TEST(SpreadsheetWindow, MenuItemsDialogsAndQuestions) {
    // Code and price without a name column. That suffices for updating the existing record 123
    // from 45,90 to 50,00.
    const std::string sheet = W("Код;Цена\r\n123;50\r\n");
    // Four operations in one window session. The export overwrites an existing workbook after
    // "yes". The first import is cancelled at the update question. The second answers "yes" and
    // confirms the column assignment with "press ok". The third declines the update and then the
    // overwriting as well. Each answer is consumed by the next question, so a line added or
    // dropped shifts everything after it.
    const ScenarioResult r = RunScenario(
        "group 3\nitem 4\nshow\npress execute\nopen bd_tovar/magazin.tov\nopen bd_tovar/magazin.xlsx\nyes\n"
        "item 5\npress execute\nopen bd_tovar/price.csv\nopen bd_tovar/magazin.tov\ncancel\n"
        "press execute\nopen bd_tovar/price.csv\nopen bd_tovar/magazin.tov\nyes\npress ok\n"
        "press execute\nopen bd_tovar/price.csv\nopen bd_tovar/copy.tov\nno\nno\n",
        {{"bd_tovar/magazin.tov", Lines({Milk, Bread})},
         {"bd_tovar/magazin.xlsx", "OLD"},
         {"bd_tovar/price.csv", sheet},
         {"bd_tovar/copy.tov", "OLD"}});
    EXPECT_EQ(r.status, 0) << r.Output();
    const std::string exportStart = "Преобразование общего файла 'TOV' в таблицу (CSV, XLSX)";
    const std::string importStart = "Преобразование таблицы (CSV, XLSX) в общий файл 'TOV'";
    // The expected text starts at this layout line and runs through all four operations. The
    // update question has three ways out: "cancel" ends the operation, "yes" leads to the columns,
    // and "no" leads on to the question about overwriting.
    EXPECT_EQ(OperationOutput(r, "[layout] box_up=3 box_dw=4 label2=\"\" edit1=hidden buttons=execute,clear,exit"),
              (Lines_{
                  "[layout] box_up=3 box_dw=4 label2=\"\" edit1=hidden buttons=execute,clear,exit",
                  exportStart,
                  "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/magazin.tov",
                  "Преобразование файла:", "bd_tovar/magazin.tov",
                  "[dialog result Выгрузить таблицу $W/bd_tovar *.csv|*.csv|*.xlsx|*.xlsx] bd_tovar/magazin.xlsx",
                  "Файл результирующий:", "bd_tovar/magazin.xlsx",
                  "[question bd_tovar/magazin.xlsx] Файл уже существует. Переписать?", "[answer] yes",
                  "Выгружено записей: 2", "Преобразование успешно завершено",
                  importStart,
                  "[dialog input $W/bd_tovar *.csv;*.xlsx|*.csv;*.xlsx|*.csv|*.csv|*.xlsx|*.xlsx] bd_tovar/price.csv",
                  "Преобразование файла:", "bd_tovar/price.csv",
                  "[dialog result Результирующий файл $W/bd_tovar *.tov|*.tov] bd_tovar/magazin.tov",
                  "Файл результирующий:", "bd_tovar/magazin.tov",
                  "[question bd_tovar/magazin.tov] Файл уже существует. Обновить его данными таблицы?",
                  "[answer] cancel", "Отказ от продолжения выполнения", "Операция не выполнена",
                  importStart,
                  "[dialog input $W/bd_tovar *.csv;*.xlsx|*.csv;*.xlsx|*.csv|*.csv|*.xlsx|*.xlsx] bd_tovar/price.csv",
                  "Преобразование файла:", "bd_tovar/price.csv",
                  "[dialog result Результирующий файл $W/bd_tovar *.tov|*.tov] bd_tovar/magazin.tov",
                  "Файл результирующий:", "bd_tovar/magazin.tov",
                  "[question bd_tovar/magazin.tov] Файл уже существует. Обновить его данными таблицы?",
                  "[answer] yes",
                  "[columns] Удалена=-; Штрихкод=-; Код=A; Наименование=-; Цена=B; Отдел=-; Налоги=-",
                  "Из файла считано 2 зап.", "Строка заголовка: 1",
                  "Прочитано строк: 1, принято: 1, отклонено: 0",
                  "Обновлено записей: 1, добавлено: 0, без изменений: 0",
                  "Сохранение внесенных изменений", "Сохранение файла. Подождите",
                  "Cохранено записей 2", "Выполнение успешно закончено",
                  importStart,
                  "[dialog input $W/bd_tovar *.csv;*.xlsx|*.csv;*.xlsx|*.csv|*.csv|*.xlsx|*.xlsx] bd_tovar/price.csv",
                  "Преобразование файла:", "bd_tovar/price.csv",
                  "[dialog result Результирующий файл $W/bd_tovar *.tov|*.tov] bd_tovar/copy.tov",
                  "Файл результирующий:", "bd_tovar/copy.tov",
                  "[question bd_tovar/copy.tov] Файл уже существует. Обновить его данными таблицы?",
                  "[answer] no", "[question bd_tovar/copy.tov] Файл уже существует. Переписать?",
                  "[answer] no", "Отказ от переписи существующего файла", "Операция не выполнена"}));
    // The header and two records. The workbook was written before the import changed the price in
    // the common file.
    EXPECT_EQ(ReadBook(r.dir + "/bd_tovar/magazin.xlsx").back(), "rows=3");
    EXPECT_EQ(r.Read("bd_tovar/magazin.tov"),
              Lines({Record('7', "4607001234567", "00000123", "Молоко \"Весёлое\"; 1л", "0000005000031000"), Bread}));
    // Just one of the three imports reached the save, so the backup holds the original pair of
    // records.
    EXPECT_EQ(r.Read("bd_tovar/magazin.bak"), Lines({Milk, Bread}));
    EXPECT_EQ(r.Read("bd_tovar/copy.tov"), "OLD");
}

// ---- Faults for real ----------------------------------------------------------------------------

TEST(SpreadsheetFaults, AWriteThatFailsLeavesNoResult) {
    const std::string db = GeneratedCommonFile(3000);
    std::string csv = CsvHeader();
    // Number and code are both i, the name is x and the price 1, so the rows are valid and the
    // import gets as far as writing its result.
    for (unsigned i = 1; i <= 3000; ++i) csv += std::to_string(i) + ";;;" + std::to_string(i) + ";x;1;;\r\n";
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"export", "db.tov", "out.csv"}, "out.csv"},
        {{"export", "db.tov", "out.xlsx"}, "out.xlsx"},
        {{"import", "t.csv", "out.tov"}, "out.tov"},
    };
    for (const Case& c : cases) {
        ScenarioOptions limit;
        limit.fileSizeLimit = 8000;  // well short of each result's size
        // The limit has to bite on writing, not on reading: the CSV input, with at least 13 bytes
        // in each of 3000 rows, is itself far longer than 8000 bytes.
        const ScenarioResult r =
            RunCommandLine(c.args, {{"db.tov", db}, {"t.csv", csv}, {c.out, "OLD"}}, limit);
        EXPECT_EQ(r.status, 2) << c.out << r.Output();
        // The message must name the result the user asked for, not the partial file. The escaped
        // backslash stands for the two characters \r as they appear in the output.
        EXPECT_EQ(r.lines.back(), "[message] Не могу записать файл \\r(" + c.out + ")") << c.out;
        EXPECT_TRUE(r.Read(c.out) == "OLD") << c.out;
        EXPECT_FALSE(r.Exists(c.out + ".part")) << c.out;
    }
}

// Rows refused in the window: the memo's last line and a box tell how many.
TEST(SpreadsheetWindow, RefusedRowsAreToldInABox) {
    // The result does not exist yet, so no question about it comes up. "press ok" confirms the
    // columns, and the closing "no" answers the offer to open the result as a table.
    const ScenarioResult r = RunScenario(
        "group 3\nitem 5\npress execute\nopen bd_tovar/price.csv\nopen bd_tovar/new.tov\npress ok\nno\n",
        {{"bd_tovar/price.csv", W("Код;Наименование;Цена\r\n1;Соль;x\r\n2;Сахар;1\r\n")}});
    // In the window refused rows do not affect the exit status. The same outcome on the command
    // line would end with 1.
    EXPECT_EQ(r.status, 0) << r.Output();
    const Lines_ end = OperationOutput(r, "Прочитано строк: 2, принято: 1, отклонено: 1");
    EXPECT_EQ(end, (Lines_{"Прочитано строк: 2, принято: 1, отклонено: 1", "Выполнено с отказами: 1",
                           "[message] Выполнено с отказами: 1",
                           "[question bd_tovar/new.tov] Открыть результат в таблице?", "[answer] no"}));
    EXPECT_EQ(r.Read("bd_tovar/new.tov"), Lines({Record('7', "0000000000000", "00000002", "Сахар", "0000000100000000")}));
}

// The abort arrives while the export is running and takes effect at record 1. The operation is
// reported as not carried out, yet the window goes on and exits normally with status 0.
TEST(SpreadsheetFaults, AbortEndsTheRunWithoutAResult) {
    const ScenarioResult r = RunScenario(
        "group 3\nitem 4\npress execute\nopen bd_tovar/magazin.tov\nopen bd_tovar/out.csv\n"
        "meanwhile press abort\n",
        {{"bd_tovar/magazin.tov", Lines({Milk, Bread})}});
    EXPECT_EQ(r.status, 0) << r.Output();
    const Lines_ all = OperationOutput(r, "bd_tovar/out.csv");
    EXPECT_EQ(all, (Lines_{"bd_tovar/out.csv", "Прервано оператором", "Запись 1", "Операция не выполнена"}));
    EXPECT_FALSE(r.Exists("bd_tovar/out.csv"));
    // An interrupted export has to clear away its partial file too, not just withhold the final
    // name.
    EXPECT_FALSE(r.Exists("bd_tovar/out.csv.part"));
}

// The database is full, so updating a record still works while adding one does not. Two rows bring
// new codes and both count as refused, but the message about the full table appears once, for row
// 3. A row like these does not undo the updates, and the file is saved with status 1.
TEST(SpreadsheetFaults, AFullTableRefusesNewRowsOnceAndKeepsTheUpdates) {
    const std::vector<std::string> records = GeneratedRecords(59999);
    // The eight code digits follow the flag and the 13 barcode digits, hence offset 14.
    const std::string code = records[0].substr(14, 8);
    // The first row must hit an existing record and the other two must not: the codes 99999991 and
    // 99999992 have to stay absent from the generated records.
    const std::string sheet = W("Код;Наименование;Цена\r\n" + code + ";Первый;1\r\n"
                                "99999991;Новый;1\r\n99999992;Новый;1\r\n");
    const ScenarioResult r = RunCommandLine({"import", "--update", "t.csv", "db.tov"},
                                        {{"t.csv", sheet}, {"db.tov", Lines(records)}});
    EXPECT_EQ(r.status, 1) << r.Output();
    Lines_ log = AfterOpening(r);
    // Progress lines from loading so many records are dropped, since their number depends on the
    // size of the database and not on the behaviour tested.
    std::erase_if(log, [](const std::string& l) { return l.rfind("Считана запись", 0) == 0; });
    EXPECT_EQ(log, (Lines_{"Из файла считано 59999 зап.", "Строка заголовка: 1",
                           "Строка 3. Исчерпана длина буфера БД. Дальнейшее добавление записей в БД невозможно",
                           "Прочитано строк: 3, принято: 1, отклонено: 2",
                           "Обновлено записей: 1, добавлено: 0, без изменений: 0",
                           "Сохранение внесенных изменений", "Сохранение файла. Подождите",
                           "Cохранено записей 59999", "Выполнение успешно закончено", "Выполнено с отказами: 2"}));
}

// The three fields plus 20000 semicolons give 20003 columns, above the limit of 16384, while the
// row of about 20 KB stays well within the row length bound. A few surplus fields are ignored, but
// past this limit the whole file fails and the old result stays.
TEST(SpreadsheetFaults, RowsWithTooManyColumnsFailTheFile) {
    const ScenarioResult r = RunCommandLine(
        {"import", "t.csv", "out.tov"},
        {{"t.csv", "Код;Наименование;Цена\r\n1;a;1" + std::string(20000, ';') + "\r\n"}, {"out.tov", "OLD"}});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(AfterOpening(r), (Lines_{"Строка заголовка: 1", "Строка 2. Больше 16384 столбцов"}));
    EXPECT_EQ(r.Read("out.tov"), "OLD");
}

// Writing the result must not destroy a file reached by another name. A symbolic link is refused
// as such. A hard link looks like an ordinary file, so the second case can be caught only by
// comparing the files themselves, not their names.
TEST(SpreadsheetFaults, NoResultThroughALinkOrOverTheInput) {
    struct Case {
        const char* what;
        // The name created here must be the result named in args, and it must not be among the
        // files supplied to the run: ln refuses an existing name, and the program would then not
        // be started.
        const char* make;  // shell commands run in the work directory first
        std::vector<std::string> args;
        Lines_ log;
    } cases[] = {
        {"an export through a link to the common file", "ln -s shop.tov out.csv",
         {"export", "shop.tov", "out.csv"},
         {"Файл out.csv является ссылкой. Запись через ссылку не выполняется",
          "[message] Файл out.csv является ссылкой. Запись через ссылку не выполняется"}},
        {"an import over its own table under another name", "ln shop.csv same.tov",
         {"import", "shop.csv", "same.tov"},
         {"Файл same.tov является исходным файлом операции. Запись в него невозможна",
          "[message] Файл same.tov является исходным файлом операции. Запись в него невозможна"}},
    };
    for (const Case& c : cases) {
        ScenarioOptions wrap;
        // The program and its arguments follow the script, so the shell sees them as $0 and $@.
        // The && starts the program only if the link was made, and exec replaces the shell, so the
        // status checked is the program's own.
        wrap.wrapper = {"sh", "-c", std::string(c.make) + " && exec \"$0\" \"$@\""};
        const ScenarioResult r = RunCommandLine(
            c.args, {{"shop.tov", Lines({Milk})}, {"shop.csv", CsvHeader()}}, wrap);
        EXPECT_EQ(r.status, 2) << c.what << r.Output();
        EXPECT_EQ(AfterOpening(r), c.log) << c.what;
        // Both inputs are checked in both cases, as either could be the file that the link leads
        // to.
        EXPECT_EQ(r.Read("shop.tov"), Lines({Milk})) << c.what;
        EXPECT_EQ(r.Read("shop.csv"), CsvHeader()) << c.what;
    }
}

// With nobody there to reply, a question must neither hang the run nor be taken as consent.
// Answering No abandons the save, so the command fails with status 2 and the common file keeps its
// contents.
TEST(SpreadsheetFaults, AQuestionOnTheCommandLineIsAnsweredNo) {
    // The backup cannot be made (a directory has its name): the save asks
    // whether to go on without one, and the command line answers No.
    ScenarioOptions wrap;
    wrap.wrapper = {"sh", "-c", "mkdir shop.bak && exec \"$0\" \"$@\""};
    // The row changes the price of code 123 from 45,90 to 1,00. A real change is needed, because
    // an update that changes nothing skips the save and would not come to the question.
    const ScenarioResult r = RunCommandLine({"import", "--update", "t.csv", "shop.tov"},
                                            {{"shop.tov", Lines({Milk})}, {"t.csv", W("Код;Цена\r\n123;1\r\n")}},
                                            wrap);
    EXPECT_EQ(r.status, 2) << r.Output();
    EXPECT_TRUE(std::find(r.lines.begin(), r.lines.end(), "[answer] no") != r.lines.end()) << r.Output();
    EXPECT_EQ(r.Read("shop.tov"), Lines({Milk}));
}
