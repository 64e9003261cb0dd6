// The scenario runner: its parser, the scripted back-end's answers and
// counter, and whole runs of bdtovar-run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "app/form1.h"
#include "backends/scripted/scenario.h"
#include "backends/scripted/scripted_backend.h"
#include "operation/log.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace {

using Lines = std::vector<std::string>;

// ---- Parser -----------------------------------------------------------------------

TEST(ScenarioParser, SplitsWordsWithQuotesEscapesAndComments) {
    struct Case {
        const char* line;
        Lines words;
    } cases[] = {
        {"press execute", {"press", "execute"}},
        {"  \tgroup   2  ", {"group", "2"}},
        {"type \"\"", {"type", ""}},                           // an empty text
        {"type \"a b  c\"", {"type", "a b  c"}},               // blanks kept inside quotes
        {"type \"say \\\"hi\\\"\"", {"type", "say \"hi\""}},  // \" is a quote
        {"open \"C:\\\\dir\\\\a.tov\"", {"open", "C:\\dir\\a.tov"}},  // \\ is a backslash
        {"open \"a\\tb\"", {"open", "a\\tb"}},                // other backslashes stay
        {"type \"#1\"", {"type", "#1"}},                       // '#' inside quotes is text
        {"press exit # the end", {"press", "exit"}},
        {"press exit#now", {"press", "exit"}},
        {"# only a comment", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        Lines words;
        std::string error;
        EXPECT_TRUE(scenario::SplitWords(c.line, words, error)) << c.line << ": " << error;
        EXPECT_EQ(words, c.words) << c.line;
    }
}

TEST(ScenarioParser, ConvertsTextsAndReadsEveryVerb) {
    scenario::Scenario s;
    std::string error;
    ASSERT_TRUE(scenario::Parse("\xEF\xBB\xBFworkdir \"my shop\"\r\n"
                                "\n"
                                "   # comment\n"
                                "group 2\n"
                                "type \"Молоко 3,2%\"\n"
                                "meanwhile press abort\n"
                                "field name \"Хлеб\"\n"
                                "flag 1\n"
                                "open cancel\n"
                                "open \"日本.tov\"\n"
                                "no\n"
                                "idle 7",
                                s, error))
        << error;
    EXPECT_EQ(s.workdir, "my shop");
    ASSERT_EQ(s.actions.size(), 9u);
    EXPECT_EQ(s.actions[0].line, 4);
    EXPECT_EQ(s.actions[0].number, 2);
    EXPECT_EQ(s.actions[1].text, W("Молоко 3,2%"));
    EXPECT_TRUE(s.actions[2].meanwhile);
    EXPECT_EQ(s.actions[2].target, scenario::Target::Main);
    EXPECT_EQ(s.actions[3].target, scenario::Target::Editor);
    EXPECT_EQ(s.actions[3].text, W("Хлеб"));
    EXPECT_EQ(s.actions[4].number, 1);
    EXPECT_TRUE(s.actions[5].cancel);
    // A path Windows-1251 cannot write is still an answer; the dialog refuses it.
    EXPECT_FALSE(s.actions[6].convertible);
    EXPECT_EQ(s.actions[7].number, tk::IdNo);
    EXPECT_EQ(s.actions[8].number, 7);
    EXPECT_EQ(s.actions[8].line, 12);
}

TEST(ScenarioParser, RefusesBadLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"show\njump 3", "line 2: unknown verb 'jump'"},
        {"type \"open", "line 1: a quote is not closed"},
        {"type \"a\"b", "line 1: no blank after a closing quote"},
        {"type a\"b\"", "line 1: a quote inside a word"},
        {"group", "line 1: 'group' takes 1 argument"},
        {"group 0", "line 1: 'group' takes a number from 1"},
        {"item -1", "line 1: 'item' takes a number from 1"},
        {"idle x", "line 1: 'idle' takes a number"},
        {"press launch", "line 1: there is no button 'launch'"},
        {"field colour red", "line 1: there is no field 'colour'"},
        {"flag 2", "line 1: 'flag' takes 0 or 1"},
        {"yes please", "line 1: 'yes' takes 0 arguments"},
        {"type 日本", "line 1: the text cannot be written in Windows-1251"},
        {"type \xC0\xE1", "line 1: the line is not UTF-8 text"},  // Windows-1251 bytes
        {"show\nworkdir x", "line 2: 'workdir' must come before every other verb"},
        {"workdir a\nworkdir b", "line 2: 'workdir' is given twice"},
        {"meanwhile", "line 1: 'meanwhile' needs an action"},
        {"meanwhile press save", "line 1: 'meanwhile' goes only with a main-window action or 'idle'"},
        {"meanwhile yes", "line 1: 'meanwhile' goes only with a main-window action or 'idle'"},
    };
    for (const Case& c : cases) {
        scenario::Scenario s;
        std::string error;
        EXPECT_FALSE(scenario::Parse(c.text, s, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// ---- The scripted back-end on its own --------------------------------------------------

scenario::Scenario Script(const char* text) {
    scenario::Scenario s;
    std::string error;
    EXPECT_TRUE(scenario::Parse(text, s, error)) << error;
    return s;
}

// Every read of the virtual counter advances it by one millisecond, so
// PaceAndPump(50) returns after 52 reads (start, then until now - start > 50);
// when the counter wraps around it returns at the first read after the wrap.
TEST(ScriptedBackend, VirtualTicksAndTheWrapAroundOfPaceAndPump) {
    ScriptedBackend backend(Script(""));
    tk::SetBackend(&backend);
    backend.SetTickCount(1000);
    PaceAndPump(50);
    EXPECT_EQ(tk::GetTickCount(), 1000u + 52u);

    backend.SetTickCount(0xFFFFFFF0u);
    PaceAndPump(50);  // start 0xFFFFFFF0, reads up to 0xFFFFFFFF, then 0 < start
    EXPECT_EQ(tk::GetTickCount(), 1u);

    backend.SetTickCount(5);
    PaceAndPump(0);  // lasts one tick: start 5, then 6
    EXPECT_EQ(tk::GetTickCount(), 7u);
    tk::SetBackend(nullptr);
}

TEST(ScriptedBackend, AnswersDialogsAndQuestionsFromTheScenario) {
    ScriptedBackend backend(Script("open bd_tovar/a.tov\n"
                                   "open cancel\n"
                                   "open \"日本.tov\"\n"
                                   "cancel\n"
                                   "yes\n"));
    tk::SetBackend(&backend);
    testing::internal::CaptureStdout();
    std::string path;
    EXPECT_EQ(tk::RunOpenDialog(tk::DialogKind::Input, W("Новый файл"), W("bd_tovar"), "*.tov", true, path),
              tk::DialogOutcome::Chosen);
    EXPECT_EQ(path, "bd_tovar/a.tov");
    EXPECT_EQ(tk::RunOpenDialog(tk::DialogKind::Result, W("Результирующий файл"), "report", "*.txt", false, path),
              tk::DialogOutcome::Cancelled);
    EXPECT_EQ(tk::RunOpenDialog(tk::DialogKind::Input, "", "bd_tovar", "*.tov", true, path),
              tk::DialogOutcome::BadName);
    EXPECT_EQ(tk::AskUser(W("Файл существует.\rПерезаписать?"), "c:\\a \"b\".tov", tk::YesNoCancel),
              tk::IdCancel);
    EXPECT_EQ(tk::AskUser("?", W("Запрос выполнения"), tk::YesNo), tk::IdYes);
    tk::ShowModalMessage(W("Ошибка\rв имени"));
    backend.ShowException("boom");
    const std::string out = testing::internal::GetCapturedStdout();
    tk::SetBackend(nullptr);
    EXPECT_EQ(out,
              "[dialog input bd_tovar *.tov] bd_tovar/a.tov\n"
              "[dialog result Результирующий файл report *.txt] cancel\n"
              "[dialog input bd_tovar *.tov] 日本.tov\n"
              "[question c:\\a \"b\".tov] Файл существует.\\rПерезаписать?\n"
              "[answer] cancel\n"
              "[question Запрос выполнения] ?\n"
              "[answer] yes\n"
              "[message] Ошибка\\rв имени\n"
              "[message] boom\n");
}

// A dialog or question takes the next line; anything else there ends the run.
TEST(ScriptedBackendDeathTest, MissingAnswersEndTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto dialog = [](const char* text) {
        ScriptedBackend backend(Script(text));
        tk::SetBackend(&backend);
        std::string path;
        tk::RunOpenDialog(tk::DialogKind::Input, "", "bd_tovar", "*.tov", true, path);
    };
    auto question = [](const char* text, tk::AskKind kind) {
        ScriptedBackend backend(Script(text));
        tk::SetBackend(&backend);
        tk::AskUser("?", "caption", kind);
    };
    EXPECT_EXIT(dialog(""), testing::ExitedWithCode(3), "");
    EXPECT_EXIT(dialog("yes"), testing::ExitedWithCode(3), "");
    EXPECT_EXIT(dialog("show\nopen a.tov"), testing::ExitedWithCode(3), "");
    EXPECT_EXIT(question("open a.tov", tk::YesNo), testing::ExitedWithCode(3), "");
    EXPECT_EXIT(question("", tk::YesNoCancel), testing::ExitedWithCode(3), "");
    // A Yes/No question has no Cancel button: a scenario error.
    EXPECT_EXIT(question("cancel", tk::YesNo), testing::ExitedWithCode(2), "");
}

// ---- Delivery rules, with the real main window in this process -------------------------

// Runs the main window's start-up on a scripted back-end in a scratch
// directory (no ports, no trace file), so that a test can drive the pumps.
class ScriptedDelivery : public testing::Test {
protected:
    void Start(const char* text) {
        WriteBytes(dir / "ports.cfg", "");
        old = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        backend = std::make_unique<ScriptedBackend>(Script(text));
        tk::SetBackend(backend.get());
        testing::internal::CaptureStdout();
        CreateMainWindow(session);
        backend->ProgramStarted();
        testing::internal::GetCapturedStdout();  // the start-up lines
        testing::internal::CaptureStdout();
    }
    // What was printed since the last call. A scenario used here ends in an
    // answer that no dialog takes, so that its end never presses Exit.
    std::string Printed() {
        std::string out = testing::internal::GetCapturedStdout();
        if (HasFailure()) std::cerr << out;  // gtest's own failure messages are in it
        testing::internal::CaptureStdout();
        return out;
    }
    void TearDown() override {
        Printed();
        testing::internal::GetCapturedStdout();
        DestroyMainWindow();
        tk::SetBackend(nullptr);
        std::filesystem::current_path(old);
    }
    Session session;
    const ScratchDir scratch{"bdtovar-delivery"};
    const std::filesystem::path dir = scratch.path;
    std::filesystem::path old;
    std::unique_ptr<ScriptedBackend> backend;
};

const std::string Idle1 = "[layout] box_up=1 box_dw=1 label2=\"\" edit1=hidden buttons=execute,clear,exit\n";
const std::string Idle3 = "[layout] box_up=3 box_dw=1 label2=\"\" edit1=hidden buttons=execute,clear,exit\n";

TEST_F(ScriptedDelivery, MeanwhileReachesARunningOperationOncePerPaceCall) {
    Start("meanwhile show\nmeanwhile group 3\nshow\nopen cancel\n");
    Form1->operationRunning = true;
    tk::PumpEvents();  // not the first pump of a PaceAndPump call
    EXPECT_EQ(Printed(), "");
    PaceAndPump(5);    // its first pump delivers one action, the others none
    EXPECT_EQ(Printed(), Idle1);
    PaceAndPump(5);
    PaceAndPump(5);    // `show` without meanwhile waits for the operation's end
    EXPECT_EQ(Printed(), "");
    Form1->operationRunning = false;
    tk::PumpEvents();  // outside an operation, at the next pump
    EXPECT_EQ(Printed(), Idle3);
}

TEST_F(ScriptedDelivery, IdleLetsPaceCallsPass) {
    Start("meanwhile idle 2\nmeanwhile show\nidle 1\nshow\nopen cancel\n");
    Form1->operationRunning = true;
    PaceAndPump(0);  // takes the idle
    PaceAndPump(0);
    PaceAndPump(0);  // two calls pass
    EXPECT_EQ(Printed(), "");
    PaceAndPump(0);
    EXPECT_EQ(Printed(), Idle1);
    Form1->operationRunning = false;
    tk::PumpEvents();  // takes `idle 1`: the rest of this call and one more pass
    PaceAndPump(0);
    EXPECT_EQ(Printed(), "");
    PaceAndPump(0);
    EXPECT_EQ(Printed(), Idle1);
}

// ---- Whole runs ----------------------------------------------------------------------------

// No ports: the port list is "Нет" alone, whatever the machine has.
const std::vector<Fixture> Quiet = {{"log/", ""}, {"ports.cfg", ""}};

struct RunCase {
    const char* name;
    const char* scenario;
    int status;
    Lines tail;  // the lines after the start-up
};

TEST(ScenarioRunner, RunsScenariosEndToEnd) {
    const RunCase cases[] = {
        {"the end of the scenario ends the program as Exit does", "", 0,
         {"Работа завершена", "[exit]"}},
        {"lines after Exit are not played", "press exit\nyes\nshow\n", 0,
         {"Работа завершена", "[exit]"}},
        {"actions are delivered inside Exit's pumping, before the window closes",
         "press exit\nshow\n", 0,
         {"[layout] box_up=1 box_dw=1 label2=\"\" edit1=hidden buttons=execute,clear,exit",
          "Работа завершена", "[exit]"}},
        {"clear empties the memo, then logs its separator", "press clear\npress exit\n", 0,
         {"[memo cleared]", "----------- Очистка формы вывода -----------", "Работа завершена",
          "[exit]"}},
        {"show prints the layout of the group and item", "show\ngroup 2\nitem 2\n"
         "type \"12 \\\"a\\\\\"\nshow\nitem 5\nshow\ngroup 3\nshow\n", 0,
         {"[layout] box_up=1 box_dw=1 label2=\"\" edit1=hidden buttons=execute,clear,exit",
          "[layout] box_up=2 box_dw=2 label2=\"   Номер записи\" edit1=\"12 \\\"a\\\\\" "
          "buttons=view,edit,clear,exit com=\"Нет\" speed=\"9600\"",
          "[layout] box_up=2 box_dw=5 label2=\"Номера записей\" edit1=\"1-59999\" "
          "buttons=execute,clear,exit com=\"Нет\" speed=\"9600\"",
          "[layout] box_up=3 box_dw=1 label2=\"\" edit1=hidden buttons=execute,clear,exit",
          "Работа завершена", "[exit]"}},
        {"picking the selected item fires nothing", "group 2\nitem 5\ntype abc\nitem 5\nshow\n", 0,
         {"[layout] box_up=2 box_dw=5 label2=\"Номера записей\" edit1=\"abc\" "
          "buttons=execute,clear,exit com=\"Нет\" speed=\"9600\"",
          "Работа завершена", "[exit]"}},
        {"a hidden button", "show\npress abort\n", 2,
         {"[layout] box_up=1 box_dw=1 label2=\"\" edit1=hidden buttons=execute,clear,exit",
          "[scenario] line 3: press abort: BitBtn3 is hidden"}},
        {"a hidden field", "type 5\n", 2, {"[scenario] line 2: type 5: Edit1 is hidden"}},
        {"a hidden list", "port Нет\n", 2, {"[scenario] line 2: port Нет: com is hidden"}},
        {"no such list item", "group 4\n", 2,
         {"[scenario] line 2: group 4: box_up has 3 items"}},
        {"no such port", "group 2\nport \"Com 9\"\n", 2,
         {"[scenario] line 3: port \"Com 9\": com has no such entry"}},
        {"an answer with no dialog open", "open a.tov\n", 2,
         {"[scenario] line 2: open a.tov: no file dialog or question is open"}},
        {"an editor action with no editor", "press save\n", 2,
         {"[scenario] line 2: press save: the record editor does not show"}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScenarioResult r = RunScenario(c.scenario, Quiet);
        EXPECT_EQ(r.status, c.status) << r.Output() << r.errors;
        EXPECT_EQ(AfterStartUp(r), c.tail) << r.Output() << r.errors;
    }
}

// The whole scenario is read before the program starts: a bad line anywhere
// means the program never runs (no start-up lines, no trace file).
TEST(ScenarioRunner, BadLineStopsBeforeTheProgramStarts) {
    const ScenarioResult r = RunScenario("group 1\npress execute\n\"unclosed\n", Quiet);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.lines, Lines{"[scenario] line 4: a quote is not closed"});
    EXPECT_FALSE(r.Exists("log/bd.log"));
}

// A command line of no known form is answered with every form.
TEST(ScenarioRunner, AWrongCommandLineListsEveryForm) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"a.scn", "b.scn"}}) {
        const ScenarioResult r = RunCommandLine(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.lines, Lines{});
        EXPECT_EQ(r.errors,
                  "usage: bdtovar-run [--user-dir | --work-dir DIR] SCENARIO\n"
                  "       bdtovar-run --version\n"
                  "       bdtovar-run check [--json] FILE...\n"
                  "       bdtovar-run compare OLD.tov NEW.tov [--pdf OUT.pdf] [--printer NAME] [--template NAME]\n"
                  "       bdtovar-run compare --ready FILE.tov [--pdf OUT.pdf] [--printer NAME] [--template NAME]\n"
        "       bdtovar-run tags FILE.tov [--codes CODE,CODE...] [--template NAME] (--pdf OUT.pdf | --printer NAME)\n"
                  "       bdtovar-run versions FILE.tov\n"
                  "       bdtovar-run restore FILE.tov ID\n"
                  "       bdtovar-run export FILE.tov OUT.csv|OUT.xlsx\n"
                  "       bdtovar-run import [--update] IN.csv|IN.xlsx OUT.tov\n");
    }
}

// The runner draws its documents on the offscreen platform whatever the
// environment names (a platform that needs a display it does not have
// would end the program at start-up), and the platform's start-up remarks
// (no XDG_RUNTIME_DIR outside a login session) stay off standard error.
TEST(ScenarioRunner, UsesNoDisplayAndPrintsNoPlatformRemarks) {
    ScenarioOptions noDisplay;
    noDisplay.wrapper = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR",
                         "QT_QPA_PLATFORM=xcb"};
    const ScenarioResult r = RunScenario("press clear\n", Quiet, noDisplay);
    EXPECT_EQ(r.status, 0) << r.Output() << r.errors;
    EXPECT_EQ(r.lines.back(), "[exit]");
    EXPECT_EQ(r.errors, "");
}

TEST(ScenarioRunner, StartsInTheWorkDirectoryAndWritesTheTraceFile) {
    const ScenarioResult r = RunScenario("press clear\n", Quiet);
    ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
    ASSERT_GE(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0], "[memo cleared]");  // start-up clears the memo's design text
    EXPECT_EQ(r.lines[1], "Регистрация трассировки в файл:");
    EXPECT_EQ(r.lines[2], r.dir + "/log/bd.log");
    // bd.log holds the memo lines in Windows-1251 with CR LF.
    EXPECT_EQ(r.Read("log/bd.log"), W("Регистрация трассировки в файл:\r\n" + r.dir +
                                      "/log/bd.log\r\n"
                                      "----------- Очистка формы вывода -----------\r\n"
                                      "Работа завершена\r\n"));
}

}  // namespace
