// The writes the program must refuse, end to end: a common file of which only
// the bak copy is left, through every operation that writes one; read-only
// targets, as root and as an ordinary user (setpriv); the owner of a file
// saved by root; a trace file with a second name or held by a program still
// running; the record limit with the clear command; output that cannot be
// written; a per-user directory that cannot be made; spreadsheet numbers no
// date or price can be.

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/spreadsheet_test_util.h"
#include "tests/test_backend.h"

namespace fs = std::filesystem;

namespace {

using Lines_ = std::vector<std::string>;

bool Has(const ScenarioResult& r, const std::string& line) {
    return std::find(r.lines.begin(), r.lines.end(), line) != r.lines.end();
}

std::string Contents(const ScenarioResult& r, const std::string& path) {
    return r.Exists(path) ? r.Read(path) : "<missing>";
}

std::vector<Fixture> Quiet(std::vector<Fixture> files) {
    files.push_back({"ports.cfg", ""});
    files.push_back({"log/", ""});
    return files;
}

// The names in the work directory's folder that are none of `expected`:
// temporary files left behind.
Lines_ Leftovers(const ScenarioResult& r, const std::string& folder, const Lines_& expected) {
    Lines_ left;
    for (const auto& entry : fs::directory_iterator(fs::path(r.dir) / folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(expected.begin(), expected.end(), name) == expected.end()) left.push_back(name);
    }
    return left;
}

const std::string Milk = Record('7', "4607001234567", "00000123", "Молоко", "0000005000031000");
const std::string Bread = Record('7', "4600000000029", "00000017", "Хлеб", "0000004500000000");
const std::string Tea = Record('7', "0000000000000", "00000999", "Чай", "0000001250000000");
const std::string Price = W("Код;Наименование;Цена\r\n999;Чай;12,50\r\n");

// ---- Only the bak copy left ------------------------------------------------------------

TEST(OnlyTheBackupLeft, EveryWritingOperationOffersItBackOrRefuses) {
    const std::string full = Lines({Milk, Bread});
    const std::string line = "Файл bd_tovar/goods.tov не найден. Есть резервная копия bd_tovar/goods.bak";
    const std::string offer = "[question Запрос выполнения] " + line.substr(0, line.size()) +
                              "\\rВосстановить файл из резервной копии?";
    const std::string import = "group 3\nitem 5\npress execute\nopen bd_tovar/price.csv\nopen bd_tovar/goods.tov\n";
    const std::string merge = "group 3\nitem 2\npress execute\nopen bd_tovar/goods.tov\n";
    std::vector<Fixture> parts = PartialFixtures("bd_tovar/", SplitOf({Tea}));
    struct Case {
        const char* what;
        std::vector<std::string> args;  // a command line, or empty for the scenario
        std::string scenario;
        bool asked;                     // the restore question, or the command line's refusal
        std::string tov;                // bd_tovar/goods.tov afterwards
    } cases[] = {
        {"command-line update: refused", {"import", "--update", "bd_tovar/price.csv", "bd_tovar/goods.tov"}, "",
         false, "<missing>"},
        {"command-line import: refused", {"import", "bd_tovar/price.csv", "bd_tovar/goods.tov"}, "", false,
         "<missing>"},
        {"window import, restored: the copy is updated", {}, import + "yes\nyes\npress ok\n", true, Lines({Milk, Bread, Tea})},
        {"window import, declined: a new file, the bak untouched", {}, import + "no\npress ok\n", true, Lines({Tea})},
        {"'SPR' import, declined: the catalogue's file", {}, "group 3\nitem 3\npress execute\nopen bd_tovar/goods.spr\nno\n",
         true, "<catalogue>"},
        {"merge, restored, then overwritten only on Yes", {}, merge + "yes\nno\n", true, full},
        {"merge, declined", {}, merge + "no\n", true, Lines({Tea})},
        {"table window, restored", {}, "group 2\nitem 6\npress execute\nopen bd_tovar/goods.tov\nyes\npress close\n",
         true, full},
        {"table window, declined: nothing opened", {},
         "group 2\nitem 6\npress execute\nopen bd_tovar/goods.tov\nno\n", true, "<missing>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Fixture> files = Quiet({{"bd_tovar/goods.bak", full},
                                            {"bd_tovar/price.csv", Price},
                                            {"bd_tovar/goods.spr", GeneratedCatalogue(3)}});
        if (c.scenario.rfind(merge, 0) == 0) files.insert(files.end(), parts.begin(), parts.end());
        const ScenarioResult r = c.args.empty() ? RunScenario(c.scenario, files) : RunCommandLine(c.args, files);
        EXPECT_EQ(r.status, c.args.empty() ? 0 : 2) << r.Output();
        EXPECT_TRUE(Has(r, line)) << r.Output();
        EXPECT_EQ(Has(r, offer), c.asked) << r.Output();
        EXPECT_TRUE(r.Read("bd_tovar/goods.bak") == full) << "the only whole copy was lost\n" << r.Output();
        if (c.tov == "<catalogue>")
            EXPECT_EQ(Contents(r, "bd_tovar/goods.tov"), Lines(GeneratedRecords(3)) + "$$$CLR\r\n") << r.Output();
        else
            EXPECT_TRUE(Contents(r, "bd_tovar/goods.tov") == c.tov) << r.Output();
    }
}

// ---- Read-only targets -------------------------------------------------------------------

// A shell wrapper that prepares the work directory (`setup`, run as root)
// and then runs the runner as the user nobody.
std::vector<std::string> AsNobody(const std::string& setup) {
    return {"sh", "-c", setup + " && exec setpriv --reuid=65534 --regid=65534 --clear-groups -- \"$@\"", "sh"};
}

bool CanRunAsNobody() {
    return geteuid() == 0 && std::system("setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null") == 0;
}

TEST(ReadOnlyTargets, AreRefusedAndKeptByteForByte) {
    const std::string db = Lines({Milk, Bread});
    struct Case {
        const char* what;
        Lines_ args;
        std::string target;
        std::string setup;  // empty: run as whoever runs the tests
    } cases[] = {
        {"update of a 0444 file", {"import", "--update", "price.csv", "ro.tov"}, "ro.tov", ""},
        {"new import over a 0444 file", {"import", "price.csv", "ro.tov"}, "ro.tov", ""},
        {"export over a 0444 CSV", {"export", "db.tov", "ro.csv"}, "ro.csv", ""},
        {"export over a 0444 XLSX", {"export", "db.tov", "ro.xlsx"}, "ro.xlsx", ""},
        {"an ordinary user's 0444 file", {"import", "--update", "price.csv", "ro.tov"}, "ro.tov",
         "chown -R 65534:65534 ."},
        {"another user's 0644 file in the user's own folder", {"export", "db.tov", "ro.csv"}, "ro.csv",
         "chown 65534:65534 . && chmod 644 ro.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.setup.empty() && !CanRunAsNobody()) {
            ADD_FAILURE() << "setpriv cannot run the program as another user";
            continue;
        }
        std::vector<Fixture> files = {{"price.csv", Price}, {"db.tov", db}, {c.target, "OLD"}};
        ScenarioOptions options;
        // The mode is set by the wrapper: the harness writes its fixtures as root.
        options.wrapper = c.setup.empty() ? Lines_{"sh", "-c", "chmod 444 " + c.target + " && exec \"$@\"", "sh"}
                                          : AsNobody((c.setup.find("chmod") == std::string::npos
                                                          ? "chmod 444 " + c.target + " && "
                                                          : std::string()) +
                                                     c.setup);
        const ScenarioResult r = RunCommandLine(c.args, files, options);
        EXPECT_EQ(r.status, 2) << r.Output() << r.errors;
        EXPECT_TRUE(Has(r, "[message] Файл " + c.target + " доступен только для чтения")) << r.Output();
        EXPECT_EQ(r.Read(c.target), "OLD");
        EXPECT_EQ(Leftovers(r, ".", {"price.csv", "db.tov", c.target}), Lines_{});
    }
}

// A file saved by root keeps its owner, group and mode; an ordinary user's
// save of a file in a folder of its own keeps the mode and its group.
TEST(ReadOnlyTargets, ASaveKeepsTheOwnerAndTheMode) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
    ScenarioOptions options;
    options.wrapper = {"sh", "-c", "chown 65534:65534 goods.tov && chmod 640 goods.tov && exec \"$@\"", "sh"};
    const ScenarioResult r = RunCommandLine({"import", "--update", "price.csv", "goods.tov"},
                                            {{"price.csv", Price}, {"goods.tov", Lines({Milk})}}, options);
    ASSERT_EQ(r.status, 0) << r.Output();
    struct stat saved;
    ASSERT_EQ(stat((r.dir + "/goods.tov").c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, 65534u);
    EXPECT_EQ(saved.st_gid, 65534u);
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
    EXPECT_EQ(r.Read("goods.tov"), Lines({Milk, Tea}));
}

// ---- The trace file ---------------------------------------------------------------------

const std::string NoTrace = "Нет регистрации трассировки в файл - нет каталога:";

// The trace with a second name: the run goes without one. bd.cfg, written at
// Exit, takes its name as a new file: the second name keeps its bytes.
TEST(TraceFile, ASecondNameIsNeverEmptied) {
    const std::string keep(8000, 'x');
    for (const char* linked : {"log/bd.log", "bd.cfg"}) {
        SCOPED_TRACE(linked);
        const ScenarioResult r = RunScenario("press exit\n", {{"ports.cfg", ""},
                                                              {"log/", ""},
                                                              {"keep.tov", keep},
                                                              {linked, "", "keep.tov", false, true}});
        EXPECT_EQ(r.status, 0) << r.Output();
        EXPECT_EQ(Has(r, NoTrace), std::string(linked) == "log/bd.log") << r.Output();
        EXPECT_EQ(r.Read("keep.tov"), keep);
        if (std::string(linked) == "bd.cfg") {
            EXPECT_NE(r.Read("bd.cfg"), keep) << "bd.cfg was not written";
        }
    }
}

// A first program holds its trace (flock(1) keeps the lock while the second
// start runs): the second start runs without one and the first program's
// lines stay whole.
TEST(TraceFile, ASecondStartLeavesTheTraceOfARunStillGoing) {
    if (std::system("flock -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "no flock(1)";
    const std::string first = W("Регистрация трассировки в файл:\r\nСохранение файла. Подождите\r\n");
    ScenarioOptions held;
    held.wrapper = {"flock", "-n", "-o", "log/bd.log"};
    const ScenarioResult r = RunScenario("press exit\n", {{"ports.cfg", ""}, {"log/bd.log", first}}, held);
    EXPECT_EQ(r.status, 0) << r.Output();
    EXPECT_TRUE(Has(r, NoTrace)) << r.Output();
    EXPECT_EQ(r.Read("log/bd.log"), first);
}

// ---- Temporary files left by killed runs ---------------------------------------------------

// At start the program's own leftovers go, unless a running program holds one;
// copies a person named alike stay.
TEST(LeftoverTemporaries, GoAtStartUnlessHeldAndCopiesNamedAlikeStay) {
    if (std::system("flock -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "no flock(1)";
    const Lines_ kept = {"goods.tov",        "goods.tov.backup", "goods.tov.Backup",
                         "goods.tov.old001", "held.tov.Qw3rty",  "notes.doc.Ab1cde"};
    std::vector<Fixture> files = Quiet({});
    for (const char* name : {"goods.tov.Ab1cde", "goods.bak.Zz9zzz", "r.txt.Kq0QQQ"})
        files.push_back({std::string("bd_tovar/") + name, "left"});
    for (const std::string& name : kept) files.push_back({"bd_tovar/" + name, "kept"});
    ScenarioOptions held;
    held.wrapper = {"flock", "-n", "-o", "bd_tovar/held.tov.Qw3rty"};
    const ScenarioResult r = RunScenario("press exit\n", files, held);
    EXPECT_EQ(r.status, 0) << r.Output();
    Lines_ left = Leftovers(r, "bd_tovar", {});
    std::sort(left.begin(), left.end());
    Lines_ expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

// ---- The table window's second save ---------------------------------------------------------

// Another program renames its file in just after the window's first save put
// its own in place (strace holds the program for a second and a half after
// that rename, while the shell does it): the second save asks before it
// writes over that file, and on No leaves it as it is.
TEST(TableWindowSaves, AFileRenamedInAfterTheFirstSaveIsNotOverwrittenUnasked) {
    if (std::system("strace -f -qq -o /dev/null -e trace=none true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace cannot trace here";
    const std::string other = Lines({Tea});
    ScenarioOptions race;
    // The second rename of the run is the save's own (the first makes the bak).
    const std::string renameIn =
        "(i=$(stat -c %i bd_tovar/goods.tov); n=0; "
        "while [ \"$(stat -c %i bd_tovar/goods.tov)\" = \"$i\" ] && [ $n -lt 3000 ]; do sleep 0.01; n=$((n+1)); done; "
        "mv bd_tovar/other.tov bd_tovar/goods.tov) & ";
    race.wrapper = {"sh", "-c",
                    renameIn + "exec env ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null -e trace=rename "
                               "-e inject=rename:delay_exit=1500000:when=2 \"$@\"",
                    "sh"};
    const ScenarioResult r = RunScenario(
        "group 2\nitem 6\npress execute\nopen bd_tovar/goods.tov\nselect 1\ncell price 1\npress save\n"
        "select 1\ncell price 2\npress save\nno\npress close\nno\n",
        Quiet({{"bd_tovar/goods.tov", Lines({Milk, Bread})}, {"bd_tovar/other.tov", other}}), race);
    EXPECT_EQ(r.status, 0) << r.Output();
    EXPECT_TRUE(Has(r, "[question bd_tovar/goods.tov] Файл изменен другой программой после чтения. Переписать?"))
        << r.Output();
    EXPECT_EQ(r.Read("bd_tovar/goods.tov"), other);
}

// ---- The record limit with the clear command -------------------------------------------------

// 59998 records and the clear command are as many lines as a file may hold:
// no path adds a record more, and what each saves passes the check.
TEST(RecordLimit, WithTheClearCommandEveryAddingPathStopsAt59998) {
    const std::vector<std::string> records = GeneratedRecords(59998);
    const std::string full = Lines(records) + "$$$CLR\r\n";
    const std::string limit = "Исчерпана длина буфера БД. Дальнейшее добавление записей в БД невозможно";
    const std::string sheet = W("Код;Наименование;Цена\r\n99999991;Новый;1\r\n");
    struct Case {
        const char* what;
        Lines_ args;
        std::string scenario;
        std::string shown;  // the limit's line as it shows
    } cases[] = {
        {"record add", {}, "group 2\nitem 1\npress execute\nopen bd_tovar/full.tov\n", limit},
        {"table window add", {}, "group 2\nitem 6\npress execute\nopen bd_tovar/full.tov\npress add\npress close\n",
         "[message] " + limit},
        {"update", {"import", "--update", "bd_tovar/t.csv", "bd_tovar/full.tov"}, "", "Строка 2. " + limit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Fixture> files = Quiet({{"bd_tovar/full.tov", full}, {"bd_tovar/t.csv", sheet}});
        const ScenarioResult r = c.args.empty() ? RunScenario(c.scenario, files) : RunCommandLine(c.args, files);
        EXPECT_TRUE(Has(r, c.shown)) << r.Output().substr(r.Output().size() > 3000 ? r.Output().size() - 3000 : 0);
        EXPECT_TRUE(r.Read("bd_tovar/full.tov") == full);
    }
    // The table window's clear command on a full table without one: refused
    // as well, and the file saved as long as it was.
    const std::string noClear = Lines(GeneratedRecords(59999));
    const ScenarioResult r = RunScenario("group 2\nitem 6\npress execute\nopen bd_tovar/full.tov\nflag 1\npress close\n",
                                         Quiet({{"bd_tovar/full.tov", noClear}}));
    EXPECT_TRUE(Has(r, "[message] " + limit)) << r.Output().substr(r.Output().size() - 2000);
    EXPECT_TRUE(r.Read("bd_tovar/full.tov") == noClear);
}

// ---- Output that cannot be written, a start that cannot begin -------------------------------------

TEST(CommandForms, FailWhenTheirOutputCannotBeWritten) {
    const std::string db = Lines({Milk, Bread});
    const Lines_ forms[] = {
        {"compare", "a.tov", "a.tov"},       {"check", "a.tov"}, {"check", "--json", "a.tov"},
        {"export", "a.tov", "out.csv"},      {"import", "price.csv", "new.tov"},
        {"--work-dir", ".", "scenario.txt"}, {"--version"},
    };
    for (const Lines_& args : forms) {
        SCOPED_TRACE(args[0] + " " + args.back());
        ScenarioOptions full;
        full.wrapper = {"sh", "-c", "exec \"$@\" >/dev/full", "sh"};
        const ScenarioResult r = RunCommandLine(
            args, {{"a.tov", db}, {"price.csv", Price}, {"scenario.txt", "press exit\n"}, {"ports.cfg", ""}}, full);
        EXPECT_EQ(r.status, 2) << r.errors;
    }
}

TEST(CommandForms, APerUserDirectoryThatCannotBeMadeEndsTheStartUp) {
    ScenarioOptions home;
    // HOME is a plain file: nothing can be made under it.
    home.wrapper = {"sh", "-c", "HOME=\"$PWD/home\" XDG_DATA_HOME= exec \"$@\"", "sh"};
    const ScenarioResult r = RunCommandLine({"--user-dir", "scenario.txt"},
                                            {{"home", "a file"}, {"scenario.txt", "press exit\n"}}, home);
    EXPECT_EQ(r.status, 1) << r.Output();
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.back().rfind("[scenario] ", 0), 0u) << r.Output();
}

// ---- Spreadsheet numbers ---------------------------------------------------------------------

// Date-styled cells of 1e308, NaN, -1e300 and 2^63 - 1024, prices of NaN
// and infinity (sanitizers watch the conversions): no date is made of
// them, the prices are refused, the rest imports.
TEST(SpreadsheetNumbers, BeyondEveryDateOrPriceAreRefusedOrKeptAsNumbers) {
    const ScenarioResult r = RunCommandLine({"import", "t.xlsx", "out.tov"}, {{"t.xlsx", Book("extremes")}});
    EXPECT_EQ(r.status, 1) << r.Output() << r.errors;
    EXPECT_EQ(AfterOpening(r), (Lines_{"Лист: Лист1", "Строка заголовка: 1",
                                       "Строка 6. Неверный формат или значение в поле 'Цена'",
                                       "Строка 7. Неверный формат или значение в поле 'Цена'",
                                       "Строка 8. Неверный формат или значение в поле 'Цена'",
                                       "Прочитано строк: 7, принято: 4, отклонено: 3",
                                       "Выполнено с отказами: 3"}));
    const std::string out = r.Read("out.tov");
    for (const char* name : {"1e+308", "nan", "-1e+300", "9223372036854774784"})
        EXPECT_NE(out.find(name), std::string::npos) << name;
    EXPECT_EQ(r.errors.find("runtime error"), std::string::npos) << r.errors;
}

}  // namespace
