// The main window end to end through bdtovar-run: the key checks of View and
// Edit, the menus, the port list and bd.cfg read at start and written at Exit.

#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <string>
#include <vector>

#include "tests/record_line.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace {

using Lines = std::vector<std::string>;

// No serial ports at all: the list is "Нет" alone, whatever the machine has.
const std::vector<Fixture> NoPorts = {{"log/", ""}, {"ports.cfg", ""}};

Lines Tail(const ScenarioResult& r) { return AfterStartUp(r); }

struct KeyCase {
    const char* item;  // 2 number, 3 code, 4 barcode
    const char* key;
    const char* message;  // the refusal, logged and shown
};

TEST(MainWindow, ViewAndEditRefuseBadKeysBeforeAnyFileIsChosen) {
    const KeyCase cases[] = {
        {"2", "", "Не введен номер записи"},
        {"2", "12a", "Недопустимые символы в номере записи"},
        {"2", "a", "Недопустимые символы в номере записи"},
        {"2", "123456", "Недопустимая длина номера записи"},
        {"2", "12345x", "Недопустимые символы в номере записи"},  // the 6th character decides
        {"2", " 1", "Недопустимые символы в номере записи"},
        {"3", "", "Не введен код"},
        {"3", "1-2", "Недопустимые символы в коде"},
        {"3", "123456789", "Недопустимая длина кода"},
        {"4", "", "Не введен штрих-код"},
        {"4", "460700123456X", "Недопустимые символы в штрих-коде"},
        {"4", "46070012345678", "Недопустимая длина штрих-кода"},
    };
    for (const KeyCase& c : cases) {
        for (const char* button : {"view", "edit"}) {
            SCOPED_TRACE(std::string(c.item) + " '" + c.key + "' " + button);
            const ScenarioResult r = RunScenario(std::string("group 2\nitem ") + c.item +
                                                     "\ntype \"" + c.key + "\"\npress " + button +
                                                     "\n",
                                                 NoPorts);
            ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
            Lines tail = Tail(r);
            // The barcode item polls the scanner; with "Нет" chosen but no
            // bd.cfg the first listed port is used, and there is none.
            std::erase(tail, "[message] Ошибка инициализации порта");
            EXPECT_EQ(tail, (Lines{c.message, std::string("[message] ") + c.message,
                                   "Работа завершена", "[exit]"}))
                << r.Output();
        }
    }
}

TEST(MainWindow, GroupsRefillTheOperationListAndShowExecute) {
    const ScenarioResult r = RunScenario(
        "group 2\nitem 3\nshow\ngroup 1\nshow\ngroup 2\nshow\nitem 5\nshow\nitem 1\nshow\n",
        NoPorts);
    ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
    EXPECT_EQ(Tail(r),
              (Lines{"[layout] box_up=2 box_dw=3 label2=\"      Код товара\" edit1=\"\" "
                     "buttons=view,edit,clear,exit com=\"Нет\" speed=\"9600\"",
                     "[layout] box_up=1 box_dw=1 label2=\"\" edit1=hidden "
                     "buttons=execute,clear,exit",
                     "[layout] box_up=2 box_dw=1 label2=\"\" edit1=hidden "
                     "buttons=execute,clear,exit com=\"Нет\" speed=\"9600\"",
                     "[layout] box_up=2 box_dw=5 label2=\"Номера записей\" edit1=\"1-59999\" "
                     "buttons=execute,clear,exit com=\"Нет\" speed=\"9600\"",
                     // Adding keeps the prompt of the item before and hides the field.
                     "[layout] box_up=2 box_dw=1 label2=\"Номера записей\" edit1=hidden "
                     "buttons=execute,clear,exit com=\"Нет\" speed=\"9600\"",
                     "Работа завершена", "[exit]"}));
}

// ---- Ports and bd.cfg ------------------------------------------------------------------

// Two pseudo-terminals stand for COM1 and COM3 (ports.cfg line 2 is empty).
struct TwoPorts {
    int master1 = -1, slave1 = -1, master3 = -1, slave3 = -1;
    std::string ports;
    TwoPorts() {
        char name1[128], name3[128];
        if (openpty(&master1, &slave1, name1, nullptr, nullptr) != 0 ||
            openpty(&master3, &slave3, name3, nullptr, nullptr) != 0)
            return;
        // The runner opens the slaves itself; the test keeps only the masters.
        close(slave1);
        close(slave3);
        ports = std::string(name1) + "\n\n" + name3 + "\n";
    }
    ~TwoPorts() {
        if (master1 >= 0) close(master1);
        if (master3 >= 0) close(master3);
    }
};

struct ConfigCase {
    const char* name;
    std::string bdcfg;  // "" with `present` false: no bd.cfg
    bool present;
    const char* com;    // the selection shown in group 2
    const char* speed;
    std::string written;  // bd.cfg after Exit
};

TEST(MainWindow, ConfigurationChoosesPortAndSpeedAndExitWritesThem) {
    TwoPorts pty;
    ASSERT_FALSE(pty.ports.empty()) << "no pseudo-terminals";
    const ConfigCase cases[] = {
        {"port 3 at 38400", "35", true, "Com 3", "38400", "35"},
        {"port 1 at 1200", "10", true, "Com 1", "1200", "10"},
        {"no scanner", "03", true, "Нет", "9600", "03"},
        {"a port not present: the first listed", "73", true, "Com 1", "9600", "13"},
        {"more than two bytes: the first two count", std::string("36\x00\xff garbage", 12), true,
         "Com 3", "57600", "36"},
        // Without bd.cfg the lists show "Нет" and 9600 but the first listed
        // port is the scanner, and Exit writes it.
        {"no file", "", false, "Нет", "9600", "13"},
        {"one byte", "3", true, "Нет", "9600", "13"},
        {"empty", "", true, "Нет", "9600", "13"},
        // A bad speed digit gives 9600 and the first listed port, with the
        // port list's selection left as byte 1 chose it.
        {"bad speed digit", "39", true, "Com 3", "9600", "13"},
        {"binary", std::string("\xff\x01", 2), true, "Com 1", "9600", "13"},
    };
    for (const ConfigCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Fixture> files = {{"log/", ""}, {"ports.cfg", pty.ports}};
        if (c.present) files.push_back({"bd.cfg", c.bdcfg});
        // Group 2, item 2: the lists show, and no scanner polling starts.
        const ScenarioResult r = RunScenario("group 2\nitem 2\nshow\n", files);
        ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
        const Lines tail = Tail(r);
        ASSERT_FALSE(tail.empty()) << r.Output();
        EXPECT_NE(tail[0].find(std::string("com=\"") + c.com + "\""), std::string::npos) << tail[0];
        if (tail[0].find("speed=") != std::string::npos) {
            EXPECT_NE(tail[0].find(std::string("speed=\"") + c.speed + "\""), std::string::npos)
                << tail[0];
        }
        EXPECT_EQ(r.Read("bd.cfg"), c.written);
    }
}

TEST(MainWindow, PortListNamesThePortsThatOpen) {
    TwoPorts pty;
    ASSERT_FALSE(pty.ports.empty()) << "no pseudo-terminals";
    const ScenarioResult r = RunScenario("group 2\nport \"Com 3\"\nspeed 115200\nport Нет\nshow\n",
                                         {{"log/", ""}, {"ports.cfg", pty.ports}, {"bd.cfg", "03"}});
    ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
    // With "Нет" chosen the speed list hides again; Exit writes "no scanner"
    // with the speed chosen last.
    EXPECT_EQ(Tail(r)[0], "[layout] box_up=2 box_dw=1 label2=\"\" edit1=hidden "
                          "buttons=execute,clear,exit com=\"Нет\"");
    EXPECT_EQ(r.Read("bd.cfg"), "07");
    // "Com 2" is no port: its ports.cfg line is empty.
    const ScenarioResult missing = RunScenario("group 2\nport \"Com 2\"\n",
                                               {{"log/", ""}, {"ports.cfg", pty.ports}});
    EXPECT_EQ(missing.status, 2) << missing.Output();
}

TEST(MainWindow, WithoutTheLogDirectoryOnlyTheTraceFileIsLost) {
    const ScenarioResult r = RunScenario("", {{"ports.cfg", ""}});
    ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
    const std::string path = r.dir + "/log/bd.log";
    EXPECT_EQ(r.lines, (Lines{"[memo cleared]", "Не могу создать файл  (" + path + ")",
                              "[message] Не могу создать файл \\r(" + path + ")",
                              "Нет регистрации трассировки в файл - нет каталога:", path,
                              "Работа завершена", "[exit]"}));
    // No port is listed, so the "first listed port" of the defaults is none.
    EXPECT_EQ(r.Read("bd.cfg"), "03");
}

}  // namespace

// ---- One operation at a time -----------------------------------------------------------

// A common file long enough that its check paces many times.
std::string CommonFile(int records) {
    std::string file;
    for (int i = 1; i <= records; ++i) {
        const std::string n = std::to_string(i);
        file += RecordLine('7', std::string(13 - n.size(), '0') + n, std::string(8 - n.size(), '0') + n, "TOVAR",
                           "0000001250" "01" "1200") + "\r\n";
    }
    return file;
}

bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

long Count(const Lines& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

TEST(MainWindow, ExecuteDuringARunStartsNothing) {
    // Choosing a group inside the run shows Execute again; pressing it starts
    // no second operation (a second one would open a dialog that has no
    // answer in the scenario, and the run would end with status 3).
    std::vector<Fixture> files = NoPorts;
    files.push_back({"bd_tovar/a.tov", CommonFile(3000)});
    const ScenarioResult r = RunScenario(
        "group 1\npress execute\nopen bd_tovar/a.tov\n"
        "meanwhile group 3\nmeanwhile show\nmeanwhile press execute\nmeanwhile group 2\n"
        "meanwhile item 2\nmeanwhile type 1\nmeanwhile press view\nshow\n",
        files);
    ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
    const Lines tail = Tail(r);
    EXPECT_TRUE(Has(tail, "[layout] box_up=3 box_dw=1 label2=\"\" edit1=hidden "
                          "buttons=execute,clear,exit"))
        << r.Output();
    EXPECT_EQ(Count(tail, "Проверка корректности данных и структуры"), 1) << r.Output();
    EXPECT_FALSE(Has(tail, "Преобразование общего файла 'TOV' в 5 файлов 'TOV' "));
    EXPECT_FALSE(Has(tail, "Просмотр записи по номеру"));
    // The check ran to its end; afterwards the window is at rest again.
    EXPECT_TRUE(Has(tail, "Обработана запись 3000")) << r.Output();
    EXPECT_FALSE(Has(tail, "Операция не выполнена")) << r.Output();
}

TEST(MainWindow, ExitDuringACheckEndsItAndThenTheProgram) {
    std::vector<Fixture> files = NoPorts;
    files.push_back({"bd_tovar/a.tov", CommonFile(3000)});
    const ScenarioResult r = RunScenario(
        "group 1\npress execute\nopen bd_tovar/a.tov\nmeanwhile idle 5\nmeanwhile press exit\n", files);
    ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
    const Lines tail = Tail(r);
    const auto exitLine = std::find(tail.begin(), tail.end(), "[exit]");
    ASSERT_NE(exitLine, tail.end()) << r.Output();
    // Exit itself logs its line and closes the window; the loop below it then
    // answers the abort, and the main window reports the failure.
    EXPECT_EQ(*(exitLine - 1), "Работа завершена");
    const Lines after(exitLine + 1, tail.end());
    ASSERT_EQ(after.size(), 3u) << r.Output();
    EXPECT_EQ(after[0], "Прервано оператором");
    EXPECT_EQ(after[1].rfind("Запись ", 0), 0u);
    EXPECT_EQ(after[2], "Операция не выполнена");
    // The trace file was closed by Exit: the lines after it reach only the memo.
    const std::string log = r.Read("log/bd.log");
    EXPECT_EQ(log.substr(log.size() - W("Работа завершена\r\n").size()), W("Работа завершена\r\n"));
}

TEST(MainWindow, ExitAfterAFailedBarcodeLookupEndsTheProgram) {
    // Exit arrives while the failed lookup ends; the barcode polling must not
    // start again after the window has closed.
    const ScenarioResult r = RunScenario(
        "group 2\nitem 4\ntype 5\npress view\nopen bd_tovar/none.tov\npress exit\n", NoPorts);
    ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
    EXPECT_EQ(Tail(r).back(), "[exit]") << r.Output();
}
