// The 'SPR' import into a common file next to the catalogue, end to end
// through bdtovar-run: the log and the result file, byte for byte.

#include <gtest/gtest.h>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace {

// OperationOutput returns the log from this line on, the line included, so Opening and the logs in
// ResultFileChoice begin with it.
const std::string ImportStart = "Преобразование форматов файла 'SPR' в общий файл 'TOV'";
// The script ends without an answer, since no question is asked while cat.tov does not exist.
// ResultFileChoice prepares that file and appends "no" or "yes" itself.
const std::string ImportScenario = "group 3\nitem 3\npress execute\nopen bd_tovar/cat.spr\n";

std::vector<std::string> Opening() {
    // The result path is the catalogue's with the extension replaced, and it is logged before any
    // question about overwriting.
    return {ImportStart,
            "[dialog input $W/bd_tovar *.spr|*.spr] bd_tovar/cat.spr",
            "Преобразование файла:",
            "bd_tovar/cat.spr",
            "в файл:",
            "bd_tovar/cat.tov"};
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A product line of 18 fields (17 separators); fields not read hold "x".
std::string Product(const std::string& code, const std::string& barcode,
                    const std::string& nameUtf8, const std::string& price, const std::string& dept,
                    const std::string& scheme) {
    // The import reads fields 1, 2, 3, 5, 9 and 11: code, barcode, name, price, department and tax
    // scheme. The number of fields matters, because a line with 17 or 19 of them is skipped.
    return code + ";" + barcode + ";" + W(nameUtf8) + ";x;" + price + ";x;x;x;" + dept + ";x;" +
           scheme + ";x;x;x;x;x;x;x";
}

// The line the "Cтрока" messages begin with is written with a Latin C.
std::string Line(unsigned n, const std::string& rest) {
    // The escapes are the remaining five letters in UTF-8. Retyping the word with a Cyrillic first
    // letter would look the same and make the comparisons fail.
    return "C\xD1\x82\xD1\x80\xD0\xBE\xD0\xBA\xD0\xB0 " + std::to_string(n) + rest;
}

// Logged once for each clear command met, without a line number, although the command itself is
// written a single time at the end of the result.
const std::string Clear =
    "Присутствует команда требования очистки старой БД перед загрузкой новой БД";
// Price 45.9 becomes 0000004590 (two decimals, no point), department 3 becomes 03 and code 123 is
// filled with zeros to 00000123. The taxes 1000 in T1 hold when scheme 2 was loaded earlier with
// "1,1", which puts tax 1 in the first place.
const std::string P1 = Product("123", "4607001234567", "Молоко", "45.9", "3", "2");
const std::string T1 = Record('7', "4607001234567", "00000123", "Молоко", "0000004590031000");
// Shows the defaults for empty fields: the barcode becomes 13 zeros, the department 00 and the
// taxes 0000. A price without decimals is multiplied out as well, 12 to 1200.
const std::string P2 = Product("7", "", "Хлеб «Дарницкий»", "12", "", "");
const std::string T2 =
    Record('7', "0000000000000", "00000007", "Хлеб «Дарницкий»", "0000001200000000");

// The number counts catalogue lines, not products: clear commands, tax schemes and skipped lines
// are included, so one scheme, one clear command and two products give 4.
std::vector<std::string> Success(unsigned lines) {
    return {"В файле проверено записей " + std::to_string(lines),
            "Проверка файла завершена:", "Преобразование успешно завершено"};
}

// An empty result stands for two outcomes, a failed run without a file and a successful one with
// an empty file. The loop tells them apart by the last log line.
struct ImportCase {
    const char* what;
    std::string catalogue;
    std::vector<std::string> log;  // after the opening lines
    std::string result;            // bd_tovar/cat.tov afterwards (a failed run writes none)
};

}  // namespace

TEST(SprImport, CasesOfCatalogues) {
    // A pair such as "3,2" in a scheme means place 3, tax 2. Lines with the same scheme number add
    // up: "1,2" and "3,2" for scheme 5 give 2020, a duplicate, and "05" in the product finds that
    // scheme. Place 5 and tax 0 are refused. An empty scheme number counts as 0, so "*;x;1,2"
    // gives the product of scheme "0" the taxes 2000, while P1, whose scheme 2 was not loaded,
    // gets 0000. Skipped lines end in (1) when they do not begin with a digit and in (2) when the
    // field count is wrong.
    const std::vector<ImportCase> cases = {
        {"a clear command first and two products: the clear command ends the result",
         Lines({"$$$CLR", "*2;VAT;1,1", P1, P2}),
         Joined({Clear, Line(2, " - загружена налоговая схема 2...")}, Success(4)),
         Lines({T1, T2, "$$$CLR"})},
        {"several clear commands give one line, and one without CR LF at the end counts",
         Lines({"$$$CLR", "*2;VAT;1,1", P1, "$$$CLR more"}) + "$$$CLR",
         Joined({Clear, Line(2, " - загружена налоговая схема 2..."), Clear, Clear}, Success(5)),
         Lines({T1, "$$$CLR"})},
        {"a department of 20 stops the run at that line",
         Lines({"$$$CLR", "*2;VAT;1,1", P1, Product("8", "1", "Сыр", "1", "20", ""), P2}),
         {Clear, Line(2, " - загружена налоговая схема 2..."), "Ошибка в строке 4",
          "Операция не выполнена"},
         ""},
        {"a scheme that sets one tax twice: written, then the run fails without the clear command",
         Lines({"$$$CLR", "*5;x;1,2", "*5;y;3,2", Product("9", "9", "Чай", "1", "1", "05")}),
         {Clear, Line(2, " - загружена налоговая схема 5..."),
          Line(3, " - загружена налоговая схема 5..."), "Запись 4. Дублирующиеся налоги",
          "Запись 4. Дублирующиеся налоги", "В файле проверено записей 4",
          "Проверка файла завершена:", "Обнаружены ошибки", "Операция не выполнена"},
         ""},
        {"the last product line without CR LF is not written",
         Lines({P2}) + P1,
         {"Ошибка в файле в строке 2", "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)",
          "Операция не выполнена"},
         ""},
        {"a line feed without carriage return",
         Lines({P2}) + P1 + "\n" + Lines({P2}),
         {"Ошибка в файле в строке 2", "Неожиданный конец файла (нет 0x0D в конце строки)",
          "Операция не выполнена"},
         ""},
        {"a clear command ended by a bare line feed is taken", "$$$CLR \n" + Lines({P2}),
         Joined({Clear}, Success(2)), Lines({T2, "$$$CLR"})},
        {"a line of 298 characters is read, one of 299 is too long",
         Lines({'x' + std::string(297, ';'), std::string(299, 'x'), P2}),
         {Line(1, " пропущена: в ЮРМ не поддерживается (1)"), "Ошибка в файле в строке 2",
          "Превышена длина строки", "Операция не выполнена"},
         ""},
        {"only unsupported lines: an empty result and success",
         Lines({"", " 1;2", "Товар", "1;2;3", "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;x",
                "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19"}),
         Joined({Line(1, " пропущена: в ЮРМ не поддерживается (1)"),
                 Line(2, " пропущена: в ЮРМ не поддерживается (1)"),
                 Line(3, " пропущена: в ЮРМ не поддерживается (1)"),
                 Line(4, " пропущена: в ЮРМ не поддерживается (2)"),
                 Line(5, " пропущена: в ЮРМ не поддерживается (2)"),
                 Line(6, " пропущена: в ЮРМ не поддерживается (2)")},
                Success(6)),
         ""},
        {"malformed tax schemes are logged and leave their products without taxes",
         Lines({"*12345678;x;1,1", "*1x;1,1", "*1;x;5,1", "*1;x;1,0", "*;x;1,2", "*", P1,
                Product("1", "1", "a", "1", "1", "0")}),
         Joined({Line(1, " - ошибка структуры налоговой схемы 1..."),
                 Line(2, " - ошибка структуры налоговой схемы 1..."),
                 Line(3, " - ошибка значений в налоговой схеме 1..."),
                 Line(4, " - ошибка значений в налоговой схеме 1..."),
                 Line(5, " - загружена налоговая схема ;..."),
                 Line(6, " - ошибка структуры налоговой схемы ...")},
                Success(8)),
         Lines({T1.substr(0, 74) + "0000",
                Record('7', "0000000000001", "00000001", "a", "0000000100012000")})},
        {"fields too long or invalid stop the run",
         Lines({P2, Product("123456789", "1", "a", "1", "1", "")}),
         {"Ошибка в строке 2", "Операция не выполнена"},
         ""},
        {"a price written with a comma is invalid",
         Lines({Product("1", "1", "a", "12,50", "1", "")}),
         {"Ошибка в строке 1", "Операция не выполнена"},
         ""},
        {"an empty catalogue", "", Success(0), ""},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.what);
        // No cat.tov is prepared, so the runs meet no question, and a file found afterwards was
        // made by the import.
        const ScenarioResult r = RunScenario(ImportScenario, {{"bd_tovar/cat.spr", c.catalogue}});
        EXPECT_EQ(r.status, 0) << r.Output();
        EXPECT_EQ(OperationOutput(r, ImportStart), Joined(Opening(), c.log));
        EXPECT_EQ(r.Read("bd_tovar/cat.tov"), c.result);
        // Existence is derived from the last log line: a failed run must leave no file at all, and
        // a run with nothing to import must still leave an empty one.
        EXPECT_EQ(r.Exists("bd_tovar/cat.tov"), c.log.back() != "Операция не выполнена");
        EXPECT_EQ(r.Read("bd_tovar/cat.spr"), c.catalogue);
    }
}

// The 101st tax scheme finds no room; refused lines do not use up an entry.
TEST(SprImport, TaxSchemeTableHoldsOneHundred) {
    std::vector<std::string> lines = {"*1;x;9,9"};
    std::vector<std::string> log = {Line(1, " - ошибка значений в налоговой схеме 1...")};
    for (unsigned i = 0; i < 101; ++i) {
        // The numbers repeat from 1 to 9, so the table fills up by lines and not by distinct
        // scheme numbers.
        lines.push_back('*' + std::to_string(i % 9 + 1) + ";x;1,1");
        log.push_back(Line(i + 2, i < 100 ? " - загружена налоговая схема "
                                          : " - нет места для загрузки налоговой схемы ") +
                      std::to_string(i % 9 + 1) + "...");
    }
    const ScenarioResult r = RunScenario(ImportScenario, {{"bd_tovar/cat.spr", Lines(lines)}});
    // A full table is logged but does not fail the run, and the 102 checked lines include the
    // refused and the surplus scheme.
    EXPECT_EQ(OperationOutput(r, ImportStart), Joined(Joined(Opening(), log), Success(102)));
}

// The result file's name and the question before an existing one is overwritten.
TEST(SprImport, ResultFileChoice) {
    const std::string catalogue = Lines({P2});
    // The log is complete here, because two of the cases end before the opening lines are
    // finished.
    struct Case {
        const char* what;
        std::string scenario;
        std::vector<std::string> log;
        std::string result;
    };
    // The question comes after the opening lines, so both answers share them. In the last case the
    // chosen file exists and is refused for its extension alone.
    const std::vector<Case> cases = {
        {"an existing result kept on No", ImportScenario + "no\n",
         Joined(Opening(),
                {"[question bd_tovar/cat.tov] Файл уже существует. Переписать?", "[answer] no",
                 "Отказ от переписи существующего файла", "Операция не выполнена"}),
         "keep\r\n"},
        {"an existing result rewritten on Yes", ImportScenario + "yes\n",
         Joined(Joined(Opening(), {"[question bd_tovar/cat.tov] Файл уже существует. Переписать?",
                                   "[answer] yes", "Результирующий файл будет переписан"}),
                Success(1)),
         Lines({T2})},
        {"the dialog cancelled",
         "group 3\nitem 3\npress execute\nopen cancel\n",
         {ImportStart, "[dialog input $W/bd_tovar *.spr|*.spr] cancel", "Отказ от выбора файла",
          "Операция не выполнена"},
         "keep\r\n"},
        {"a 'tov' file is no catalogue",
         "group 3\nitem 3\npress execute\nopen bd_tovar/cat.tov\n",
         {ImportStart, "[dialog input $W/bd_tovar *.spr|*.spr] bd_tovar/cat.tov",
          "Недопустимое расширение имени файла", "Отказ от выбора файла", "Операция не выполнена"},
         "keep\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // cat.tov is present in each case with contents no import would produce, so "keep"
        // afterwards proves that it was not touched.
        const ScenarioResult r = RunScenario(
            c.scenario, {{"bd_tovar/cat.spr", catalogue}, {"bd_tovar/cat.tov", "keep\r\n"}});
        EXPECT_EQ(r.status, 0) << r.Output();
        EXPECT_EQ(OperationOutput(r, ImportStart), c.log);
        EXPECT_EQ(r.Read("bd_tovar/cat.tov"), c.result);
    }
}

// An upper-case extension: the result keeps the catalogue's base name and
// gets "tov".
TEST(SprImport, UpperCaseExtension) {
    // The extension is accepted regardless of case, but the new one is written in lower case, so
    // the result is CAT.tov and not CAT.TOV.
    const ScenarioResult r = RunScenario("group 3\nitem 3\npress execute\nopen bd_tovar/CAT.SPR\n",
                                         {{"bd_tovar/CAT.SPR", Lines({P2})}});
    EXPECT_EQ(r.Read("bd_tovar/CAT.tov"), Lines({T2}));
}

// A catalogue may hold at most 59999 lines: at the 60000th the run fails and
// writes no result.
TEST(SprImport, LengthLimit) {
    std::string catalogue = "$$$CLR\r\n";
    // Counting from 1 gives 59999 lines, and the clear command before them makes 60000. Here it
    // does count against the limit, unlike in the split.
    for (unsigned i = 1; i < 60000; ++i) catalogue += "1;;;;;;;;;;;;;;;;;\r\n";
    const ScenarioResult r = RunScenario(ImportScenario, {{"bd_tovar/cat.spr", catalogue}});
    const auto log = OperationOutput(r, ImportStart);
    // Keeps end() - 3 within the log; the lines before the last three are of no interest here.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(
        std::vector<std::string>(log.end() - 3, log.end()),
        (std::vector<std::string>{"Ошибка", "Превышена длина файла", "Операция не выполнена"}));
    // The lines up to the limit were acceptable, yet none of them may be left behind in a partly
    // filled result.
    EXPECT_FALSE(r.Exists("bd_tovar/cat.tov"));
}
