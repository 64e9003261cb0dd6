// The split of a common file into the five partial files, end to end
// through bdtovar-run: the log of the run and the five files, byte for byte.

#include <gtest/gtest.h>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace {

// OperationOutput cuts the log of a run at this line, and the line itself comes back as the first
// element, which is why SplitOpening and the logs of the refusals start with it. The space at its
// end belongs to the text and must stay.
const std::string SplitStart = "Преобразование общего файла 'TOV' в 5 файлов 'TOV' ";
// The answer "yes" is already in the script, so these runs get past the question and reach the
// reading and writing of files. Tests that leave earlier or choose another file spell out their
// own script.
const std::string SplitScenario = "group 3\nitem 1\npress execute\nopen bd_tovar/goods.tov\nyes\n";

// The lines every split of bd_tovar/goods.tov begins with, up to the answer.
std::vector<std::string> SplitOpening() {
    // The doubled backslash puts a backslash and the letter r into the expected text, not a
    // carriage return byte. The comparison is exact, so any change to the wording of the dialog or
    // the question has to be repeated here.
    return {SplitStart,
            "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/goods.tov",
            "Преобразование файла:",
            "bd_tovar/goods.tov",
            "[question Запрос продолжения выполнения] Все имеющиеся 5 файлов 'TOV' (при их "
            "наличии) будут переписаны.\\rПродолжить?",
            "[answer] yes",
            "Подтверждено продолжение выполнения"};
}

// The first list is taken by value, so the caller's list stays as it was and a temporary such as
// SplitOpening() can be extended in place.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// These are non-fatal checks, so one run reports each of the five files that differs. An expected
// empty string does not tell an empty file from an absent one; tests that need the difference ask
// Exists.
void ExpectFiles(const ScenarioResult& r, const PartialSet& expected) {
    EXPECT_EQ(r.Read("bd_tovar/num.tov"), expected.num);
    EXPECT_EQ(r.Read("bd_tovar/sh.tov"), expected.sh);
    EXPECT_EQ(r.Read("bd_tovar/kod.tov"), expected.kod);
    EXPECT_EQ(r.Read("bd_tovar/name.tov"), expected.name);
    EXPECT_EQ(r.Read("bd_tovar/opt.tov"), expected.opt);
}

// A record is 78 characters: status 1, barcode 13, code 8, name 40, then 16 digits. Those 16 are
// the price (10), the department (2) and four tax digits, so "0000001250051200" reads as price
// 0000001250, department 05, taxes 1200.
const std::string Valid1 =
    Record('7', "4607001234567", "00000123", "Молоко 3,2%", "0000001250051200");
// Valid2 and Valid3 sit at the ends of the accepted ranges: department 00 with taxes 0000 here,
// and department 16 with four different taxes 4321 below. Zero may repeat among the taxes without
// being reported as a duplicate.
const std::string Valid2 = Record('7', "0000000000017", "00000017", "Хлеб", "0000000045000000");
const std::string Valid3 = Record('7', "2000000000015", "99999999", "Сыр", "9999999999164321");
// Differs from Valid2 in the status alone, so a case using it shows the effect of status 0 and
// nothing else.
const std::string Deleted2 = Record('0', "0000000000017", "00000017", "Хлеб", "0000000045000000");

// The five files after a split that stopped: as they were before it (the
// cases start with an old num.tov and no other partial file).
const PartialSet Untouched = {"old\r\n", "", "", "", ""};

// The members of files are given in the order num, sh, kod, name, opt. The log leaves out the
// opening lines because a run that reaches this table has passed the question, and SplitOpening
// supplies them.
struct SplitCase {
    const char* what;
    std::string input;             // bytes of bd_tovar/goods.tov
    std::vector<std::string> log;  // after the opening lines
    PartialSet files;              // the five files afterwards
};

}  // namespace

// Runs from the choice of a valid common file on: what is logged and what
// the five files hold, for records good and bad and each broken line.
TEST(Split, CasesFromChosenFile) {
    // The fields before the price take 62 characters, so 70 leave 8 of its 10 digits. Positions 71
    // to 78 are then reported one by one, and the four tax digits at 75 to 78 once more as invalid
    // taxes.
    const std::string line70 = Valid1.substr(0, 70);
    // Two kinds of fault are kept apart here. A bad value inside a record is logged, the record is
    // still written and the run fails at the end; a line that is too long or badly ended stops the
    // run and leaves the files Untouched. Positions count from 1 over the whole record: in code
    // "0000A123" the letter is the fifth of the code, after 1 + 13 characters, hence position 19.
    // In the last case the bad line is the third in the file but record 2, since "$$$CLR" is not
    // counted.
    const std::vector<SplitCase> cases = {
        {"three records and a clear command: five files of three lines",
         Lines({Valid1, "$$$CLR", Valid2, Valid3}),
         {"Обработано записей 3", "Создание 5 файлов 'TOV' выполнено успешно"},
         SplitOf({Valid1, Valid2, Valid3})},
        {"a clear command followed by other text is left out as well",
         Lines({"$$$CLR and more", Valid1}),
         {"Обработано записей 1", "Создание 5 файлов 'TOV' выполнено успешно"},
         SplitOf({Valid1})},
        {"a deleted record is noted and written with its status 0",
         Lines({Valid1, Deleted2}),
         {"Запись 2 помечена как удаленная", "Обработано записей 2",
          "Создание 5 файлов 'TOV' выполнено успешно"},
         SplitOf({Valid1, Deleted2})},
        {"a letter in the code is a fault; the record is written all the same",
         Lines({Valid1, Record('7', "4607001234567", "0000A123", "Молоко", "0000001250051200")}),
         {"Запись 2, позиция 19. Недопустимый символ", "Обработано записей 2", "Обнаружены ошибки",
          "Операция не выполнена"},
         SplitOf({Valid1, Record('7', "4607001234567", "0000A123", "Молоко", "0000001250051200")})},
        {"taxes 1102 give the duplicate message twice",
         Lines({Record('7', "4607001234567", "00000123", "Чай", "0000001250051102")}),
         {"Запись 1. Дублирующиеся налоги", "Запись 1. Дублирующиеся налоги",
          "Обработано записей 1", "Обнаружены ошибки", "Операция не выполнена"},
         SplitOf({Record('7', "4607001234567", "00000123", "Чай", "0000001250051102")})},
        {"a status other than 7 and 0, a department of 17, a tax of 5",
         Lines({Record('X', "4607001234567", "00000123", "Чай", "0000001250175000")}),
         {"Запись 1, позиция 1. Недопустимый символ", "Запись 1, Недопустимый номер отдела",
          "Запись 1. Недопустимый налог", "Обработано записей 1", "Обнаружены ошибки",
          "Операция не выполнена"},
         SplitOf({Record('X', "4607001234567", "00000123", "Чай", "0000001250175000")})},
        {"a line of 70 characters: opt.tov gets the 8 characters it has",
         Lines({line70}),
         {"Запись 1, позиция 71. Недопустимый символ", "Запись 1, позиция 72. Недопустимый символ",
          "Запись 1, позиция 73. Недопустимый символ", "Запись 1, позиция 74. Недопустимый символ",
          "Запись 1, позиция 75. Недопустимый символ", "Запись 1, позиция 76. Недопустимый символ",
          "Запись 1, позиция 77. Недопустимый символ", "Запись 1, позиция 78. Недопустимый символ",
          "Запись 1. Недопустимый налог", "Запись 1. Недопустимый налог",
          "Запись 1. Недопустимый налог", "Запись 1. Недопустимый налог", "Обработано записей 1",
          "Обнаружены ошибки", "Операция не выполнена"},
         {"7\r\n", "4607001234567\r\n", "00000123\r\n", line70.substr(22, 40) + "\r\n",
          line70.substr(62) + "\r\n"}},
        {"an empty line: empty parts, every digit position a fault",
         Lines({""}),
         [] {
             // The expected log is built by a lambda called on the spot, because it has 45 lines:
             // 42 faults and the three closing ones. The status is checked first, so position 1
             // leads.
             std::vector<std::string> log = {"Запись 1, позиция 1. Недопустимый символ"};
             // Positions 2 to 22 are the 13 digits of the barcode and the 8 of the code, 21
             // messages in all.
             for (int p = 2; p <= 22; ++p)
                 log.push_back("Запись 1, позиция " + std::to_string(p) + ". Недопустимый символ");
             // The jump from 22 to 63 passes over the 40 characters of the name, which are not
             // checked as digits. The 16 positions from 63 on are price, department and taxes.
             for (int p = 63; p <= 78; ++p)
                 log.push_back("Запись 1, позиция " + std::to_string(p) + ". Недопустимый символ");
             // Each absent tax digit is reported a second time as an invalid tax, after all the
             // position messages of the record.
             for (int t = 0; t < 4; ++t) log.push_back("Запись 1. Недопустимый налог");
             // The empty line still counts as one record, and each partial file gets an empty line
             // for it, so the five files stay aligned line by line.
             log.insert(log.end(),
                        {"Обработано записей 1", "Обнаружены ошибки", "Операция не выполнена"});
             return log;
         }(),
         {"\r\n", "\r\n", "\r\n", "\r\n", "\r\n"}},
        {"an empty common file gives five empty files",
         "",
         {"Обработано записей 0", "Создание 5 файлов 'TOV' выполнено успешно"},
         {}},
        {"a line of 79 characters stops the split at that line",
         Lines({Valid1, Valid2 + "9", Valid3}),
         {"Ошибка в файле в строке 2", "Превышена длина строки", "Операция не выполнена"},
         Untouched},
        {"a line of 300 characters stops it too",
         Lines({Valid1, std::string(300, '7')}),
         {"Ошибка в файле в строке 2", "Превышена длина строки", "Операция не выполнена"},
         Untouched},
        {"a last line without CR LF",
         Lines({Valid1}) + Valid2,
         {"Ошибка в файле в строке 2", "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)",
          "Операция не выполнена"},
         Untouched},
        {"a line feed without carriage return",
         Lines({Valid1}) + Valid2 + "\n" + Lines({Valid3}),
         {"Ошибка в файле в строке 2", "Неожиданный конец файла (нет 0x0D в конце строки)",
          "Операция не выполнена"},
         Untouched},
        {"the record number does not count the clear command line",
         Lines({"$$$CLR", Valid1, Valid2 + "\rx"}),
         {"Ошибка в файле в строке 2", "Превышена длина строки", "Операция не выполнена"},
         Untouched},
    };
    // Each case is a separate run, so the order of the table does not matter and new cases can be
    // added anywhere.
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The old num.tov is what makes a stopped split visible: it must survive there, while a
        // split that runs to the end has to replace it, even with an empty file.
        const ScenarioResult r = RunScenario(
            SplitScenario, {{"bd_tovar/goods.tov", c.input}, {"bd_tovar/num.tov", "old\r\n"}});
        // A refused or failed operation still ends the run with status 0; success and failure of
        // the split itself are told by the log lines.
        EXPECT_EQ(r.status, 0) << r.Output();
        EXPECT_EQ(OperationOutput(r, SplitStart), Joined(SplitOpening(), c.log));
        ExpectFiles(r, c.files);
        // The common file is input only, so it must come back unchanged whatever the outcome.
        EXPECT_EQ(r.Read("bd_tovar/goods.tov"), c.input);
    }
}

// Ways out before the five files are created: nothing is written, the
// partial files already there keep their contents.
TEST(Split, RefusalsTouchNoFile) {
    const std::string old = "old\r\n";
    // Unlike in SplitCase, the log here is complete from SplitStart on, because these runs leave
    // at different points of the opening.
    struct Refusal {
        const char* what;
        std::string scenario;
        std::vector<std::string> log;
    };
    // The cases show the order of the checks. The extension and the opening of the file are judged
    // before "Преобразование файла:" is logged, the partial names after it, and the question comes
    // last. The name check looks at the beginning and ignores case: "Options.tov" begins with
    // "Opt" and is refused as opt.tov.
    const std::vector<Refusal> cases = {
        {"the file dialog cancelled",
         "group 3\nitem 1\npress execute\nopen cancel\n",
         {SplitStart, "[dialog input $W/bd_tovar *.tov|*.tov] cancel", "Отказ от выбора файла",
          "Операция не выполнена"}},
        {"a file that is not a 'tov' file",
         "group 3\nitem 1\npress execute\nopen bd_tovar/goods.txt\n",
         {SplitStart, "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/goods.txt",
          "Недопустимое расширение имени файла", "Отказ от выбора файла", "Операция не выполнена"}},
        {"name.tov chosen",
         "group 3\nitem 1\npress execute\nopen bd_tovar/name.tov\n",
         {SplitStart, "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/name.tov",
          "Преобразование файла:", "bd_tovar/name.tov",
          "Выбран частный файл name.tov. Продолжение невозможно!", "Операция не выполнена"}},
        {"a longer name that begins like a partial file",
         "group 3\nitem 1\npress execute\nopen bd_tovar/Options.tov\n",
         {SplitStart, "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/Options.tov",
          "Преобразование файла:", "bd_tovar/Options.tov",
          "Выбран частный файл opt.tov. Продолжение невозможно!", "Операция не выполнена"}},
        {"the question answered No",
         "group 3\nitem 1\npress execute\nopen bd_tovar/goods.tov\nno\n",
         {SplitStart, "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/goods.tov",
          "Преобразование файла:", "bd_tovar/goods.tov",
          "[question Запрос продолжения выполнения] Все имеющиеся 5 файлов 'TOV' (при их "
          "наличии) будут переписаны.\\rПродолжить?",
          "[answer] no", "Отказ от продолжении выполнения", "Операция не выполнена"}},
        {"a chosen file that does not exist",
         "group 3\nitem 1\npress execute\nopen bd_tovar/none.tov\n",
         {SplitStart, "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/none.tov",
          "Не могу открыть файл  (bd_tovar/none.tov)",
          "[message] Не могу открыть файл \\r(bd_tovar/none.tov)", "Отказ от выбора файла",
          "Операция не выполнена"}},
    };
    const std::string input = Lines({Valid1});
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        // Except for none.tov, each file the scripts choose exists and holds a valid record, so a
        // refusal comes from the name or the answer and not from the contents.
        const ScenarioResult r = RunScenario(c.scenario, {{"bd_tovar/goods.tov", input},
                                                          {"bd_tovar/goods.txt", input},
                                                          {"bd_tovar/name.tov", input},
                                                          {"bd_tovar/Options.tov", input},
                                                          {"bd_tovar/num.tov", old},
                                                          {"bd_tovar/opt.tov", old}});
        EXPECT_EQ(r.status, 0) << r.Output();
        EXPECT_EQ(OperationOutput(r, SplitStart), c.log);
        EXPECT_EQ(r.Read("bd_tovar/num.tov"), old);
        EXPECT_EQ(r.Read("bd_tovar/opt.tov"), old);
        // This file is not among the prepared ones, so its mere presence would show that the split
        // had begun to create its output.
        EXPECT_FALSE(r.Exists("bd_tovar/sh.tov"));
        EXPECT_EQ(r.Read("bd_tovar/name.tov"), input);
    }
}

// A partial file that cannot be created (a directory of that name) ends the
// split; the ones created before it stay, empty.
TEST(Split, OutputThatCannotBeCreated) {
    // The trailing slash in the key asks for a directory instead of a file, which blocks the
    // creation of kod.tov.
    const ScenarioResult r = RunScenario(
        SplitScenario, {{"bd_tovar/goods.tov", Lines({Valid1})}, {"bd_tovar/kod.tov/", ""}});
    EXPECT_EQ(r.status, 0) << r.Output();
    // The failure is reported twice, as a log line and as a message box, and the two texts differ
    // in spacing and in the "\\r" before the path.
    EXPECT_EQ(OperationOutput(r, SplitStart),
              Joined(SplitOpening(), {"Не могу создать файл  (bd_tovar/kod.tov)",
                                      "[message] Не могу создать файл \\r(bd_tovar/kod.tov)",
                                      "Операция не выполнена"}));
    // The files are created in the order num, sh, kod, name, opt. The first two exist by the time
    // kod.tov fails, but no record has been written yet, and name.tov is never reached.
    EXPECT_EQ(r.Read("bd_tovar/num.tov"), "");
    EXPECT_EQ(r.Read("bd_tovar/sh.tov"), "");
    EXPECT_FALSE(r.Exists("bd_tovar/name.tov"));
}

// At most 59999 records: the 60000th is still written, then the split fails.
// A clear command line does not count against the limit.
TEST(Split, LengthLimit) {
    const std::string record = Valid1;
    // The clear command comes on top of 59999 records, so the file has 60000 lines and must still
    // pass.
    std::string file = "$$$CLR\r\n";
    for (int i = 0; i < 59999; ++i) file += record + "\r\n";
    {
        const ScenarioResult r = RunScenario(SplitScenario, {{"bd_tovar/goods.tov", file}});
        const auto log = OperationOutput(r, SplitStart);
        // A shorter log would make end() - 2 point before the beginning, so the test has to stop
        // here instead of going on.
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
                  (std::vector<std::string>{"Обработано записей 59999",
                                            "Создание 5 файлов 'TOV' выполнено успешно"}));
        // A line of kod.tov is the 8 characters of the code and CR LF, 10 bytes, which gives
        // 599990 bytes.
        EXPECT_EQ(r.Read("bd_tovar/kod.tov").size(), 59999u * 10);
    }
    // Two more records make 60001, so the limit is passed with input still left to read.
    file += record + "\r\n" + record + "\r\n";
    {
        // The check on kod.tov below relies on this run not seeing the file that the first run
        // made.
        const ScenarioResult r = RunScenario(SplitScenario, {{"bd_tovar/goods.tov", file}});
        const auto log = OperationOutput(r, SplitStart);
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(
            std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{"Ошибка", "Превышена длина файла", "Операция не выполнена"}));
        EXPECT_FALSE(r.Exists("bd_tovar/kod.tov"));  // a split that fails writes none of the five
    }
}

// A common file whose directory leaves no room for the longest partial file
// name within 255 characters: none of the five is created, rather than one
// under a shortened name.
TEST(Split, DirectoryTooLongForThePartialNames) {
    // The directory part is 9 + 101 + 101 + 39 = 250 characters. The chosen file adds 5 and just
    // fits in 255, while "name.tov" would need 258.
    const std::string dir = "bd_tovar/" + std::string(100, 'd') + "/" + std::string(100, 'e') +
                            "/" + std::string(38, 'f') + "/";
    const std::string input = dir + "a.tov";  // 255 characters
    // Guards the sum above: with another length the run could fail, or pass, for a different
    // reason than the one tested.
    ASSERT_EQ(input.size(), 255u);
    const ScenarioResult r = RunScenario(
        "group 3\nitem 1\npress execute\nopen " + input + "\nyes\n", {{input, Lines({Valid1})}});
    const auto log = OperationOutput(r, SplitStart);
    ASSERT_GE(log.size(), 3u);
    // The refusal comes after the question has been answered with yes, so the length of the
    // partial names is checked between the answer and the creation of the first file.
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"Подтверждено продолжение выполнения",
                                        "Ошибка в имени файла", "Операция не выполнена"}));
    EXPECT_FALSE(r.Exists(dir + "num.tov"));
}
