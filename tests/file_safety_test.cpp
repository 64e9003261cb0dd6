// What the program does with the files around the chosen one, end to end:
// a common file of which only the bak copy is left is offered back instead
// of being started anew; a save killed half-way costs no record on the next
// edit; links are never written through (their targets stay byte for byte);
// a FIFO, a device or a directory is never read or waited for, whether as an
// input or as ports.cfg, bd.cfg or bd.log.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace fs = std::filesystem;

namespace {

// Fixture paths are relative to the run's own folder, but a symbolic link's target is resolved
// from the folder that holds the link. Links made in bd_tovar or report therefore use "../" +
// Outside, while bd.cfg, lying at the top, uses it bare.
const std::string Outside = "outside/keep.tov";  // a file that no operation may touch

// Keeps only the generated records whose first character is '7', so a caller gets fewer than 300
// and must take the count from the result. Tests that need a record for the purge to drop put '0'
// in that first place themselves.
std::vector<std::string> Records() {
    std::vector<std::string> valid;
    for (const std::string& r : GeneratedRecords(300))
        if (r[0] == '7') valid.push_back(r);
    return valid;
}
// The line that AddTea must produce. The code 999 is padded to 00000999, and the last field joins
// the price 12,50 as ten digits of kopecks (0000001250), the department 0 as 00 and the taxes
// 1200. Change the two constants together.
const std::string Tea = Record('7', "4607001234567", "00000999", "Чай", "0000001250001200");
const std::string AddTea = "field name Чай\nfield price 12,50\nfield code 999\nfield barcode 4607001234567\n"
                           "field dept 0\nfield taxes 1200\npress save\nyes\n";

// Adds an empty ports.cfg and, by the trailing slash, a log folder, so that the start finds both
// and the test sees only its own messages. The list is taken by value, so the caller's stays as it
// was. Not for cases that bring their own ports.cfg or log entries.
std::vector<Fixture> Quiet(std::vector<Fixture> files) {
    files.push_back({"ports.cfg", ""});
    files.push_back({"log/", ""});
    return files;
}

// Matches a whole line exactly; for a line whose end varies use HasStart.
bool Has(const ScenarioResult& r, const std::string& line) {
    return std::find(r.lines.begin(), r.lines.end(), line) != r.lines.end();
}

// rfind with position 0 can match only at the very beginning, so this is a prefix test that does
// not search the rest of the line.
bool HasStart(const ScenarioResult& r, const std::string& start) {
    return std::any_of(r.lines.begin(), r.lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

// The marker keeps an absent file apart from an empty one, which would read as "". Expected values
// in the case table use the same marker.
std::string Contents(const ScenarioResult& r, const std::string& path) {
    return r.Exists(path) ? r.Read(path) : "<missing>";
}

// ---- Only the bak copy left -------------------------------------------------------------

TEST(OnlyTheBackupLeft, IsOfferedBackAndNeverReplacedByAnEmptyFile) {
    const std::vector<std::string> records = Records();
    const std::string full = Lines(records);
    std::vector<std::string> edited = records;
    // The price takes ten characters from offset 62, so 99,90 becomes 0000009990 and the text from
    // 72 on is kept. Index 0 is the record that "type 1" picks in the scenarios.
    edited[0] = records[0].substr(0, 62) + "0000009990" + records[0].substr(72);
    // The doubled backslash puts a backslash and the letter r into the expected text, not a
    // carriage return, because that is how the run's lines show the break.
    const std::string offer =
        "[question Запрос выполнения] Файл bd_tovar/goods.tov не найден. Есть резервная копия "
        "bd_tovar/goods.bak\\rВосстановить файл из резервной копии?";
    struct Case {
        const char* what;
        std::string scenario;
        std::string tov;  // bd_tovar/goods.tov afterwards; the bak stays whole in every case
    } cases[] = {
        {"Add, restored: the record goes after every old one",
         "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\nyes\n" + AddTea, full + Lines({Tea})},
        {"Add, started anew: a file of the new record, the bak untouched",
         "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\nno\n" + AddTea, Lines({Tea})},
        {"Add, started anew and nothing added: no file at all",
         "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\nno\npress cancel\n", "<missing>"},
        {"Edit, restored", "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\nyes\nfield price 99,90\npress save\nyes\n",
         Lines(edited)},
        {"Edit, declined: nothing to edit", "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\nno\n",
         "<missing>"},
        {"View, restored", "group 2\nitem 2\ntype 1\npress view\nopen bd_tovar/goods.tov\nyes\npress finish\n",
         full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the bak copy is supplied, so whatever stands at goods.tov afterwards was made by
        // the run itself, from the copy or anew.
        const ScenarioResult r = RunScenario(c.scenario, Quiet({{"bd_tovar/goods.bak", full}}));
        EXPECT_EQ(r.status, 0) << r.Output();
        EXPECT_TRUE(Has(r, "Файл bd_tovar/goods.tov не найден. Есть резервная копия bd_tovar/goods.bak"))
            << r.Output();
        EXPECT_TRUE(Has(r, offer)) << r.Output();
        // Compared inside EXPECT_TRUE so that a failure does not print two whole databases; the
        // other whole-file checks do the same.
        EXPECT_TRUE(r.Read("bd_tovar/goods.bak") == full) << "the only whole copy was lost";
        EXPECT_TRUE(Contents(r, "bd_tovar/goods.tov") == c.tov) << r.Output();
    }
}

// A save killed while it writes (strace sends SIGKILL as the new file is
// synced), then an ordinary edit and save of the same file: every record is
// still there, and the bak copy is the whole file before the edit. The
// trace of the killed run holds every line it showed.
TEST(KilledSave, ThenAnEditAndSaveKeepsEveryRecord) {
    // A trial run on a trivial command: it fails both where strace is not installed and where
    // tracing is forbidden, as in some containers. Either way the test is skipped, not failed.
    if (std::system("strace -f -qq -o /dev/null -e trace=none true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace cannot trace here";
    const std::string full = Lines(Records());
    const std::string edit =
        "group 2\nitem 2\ntype 3\npress edit\nopen bd_tovar/goods.tov\nfield price 99,90\npress save\nyes\n";
    ScenarioOptions killing;
    // The leak check of AddressSanitizer cannot work under ptrace and would spoil the exit status,
    // so it is turned off. The injection hits the first fsync, when the new content has been
    // written but the save is not finished.
    killing.wrapper = {"env", "ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-qq", "-o", "/dev/null",
                       "-e", "trace=fsync", "-e", "inject=fsync:signal=KILL:when=1"};
    const ScenarioResult killed = RunScenario(edit, Quiet({{"bd_tovar/goods.tov", full}}), killing);
    // A death by signal is reported as 128 plus its number, so 137 here. Any other status means
    // that the kill did not happen and the rest would prove nothing.
    ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.Output();
    ASSERT_TRUE(killed.Read("bd_tovar/goods.tov") == full);
    std::string shown;
    bool traced = false;
    for (const std::string& line : killed.lines) {
        // Once set, the flag stays set. It is updated before the line is tested, so the
        // announcement itself is the first line expected in the log. Lines starting with "[" are
        // left out, since they belong to the dialogue and not to the trace.
        traced = traced || line == "Регистрация трассировки в файл:";
        if (traced && line.rfind("[", 0) != 0) shown += W(line) + "\r\n";
    }
    EXPECT_EQ(killed.Read("log/bd.log"), shown);
    // Shows that the kill came after the save had begun, and that the comparison above was not
    // between two empty texts.
    EXPECT_NE(shown.find(W("Сохранение файла. Подождите")), std::string::npos);

    // Carries over everything the killed run left in bd_tovar, an unfinished temporary file
    // included, so that the second run meets the same folder a user would. The log is not carried
    // over; Quiet gives a fresh folder.
    std::vector<Fixture> left;
    for (const auto& entry : fs::directory_iterator(fs::path(killed.dir) / "bd_tovar"))
        left.push_back({"bd_tovar/" + entry.path().filename().string(),
                        killed.Read("bd_tovar/" + entry.path().filename().string())});
    const ScenarioResult again = RunScenario(edit, Quiet(left));
    ASSERT_EQ(again.status, 0) << again.Output();
    EXPECT_TRUE(Has(again, "Cохранено записей " + std::to_string(Records().size()))) << again.Output();
    EXPECT_TRUE(again.Read("bd_tovar/goods.bak") == full);
    // The new price fills the same ten characters as the old one, so an edit that loses no record
    // leaves the size unchanged.
    EXPECT_EQ(again.Read("bd_tovar/goods.tov").size(), full.size());
}

// On a file system without hard links (FAT on a memory stick: link() is
// refused, here by strace) the save and the purge keep their bak copy all
// the same, as a copy.
TEST(WithoutHardLinks, TheSaveAndThePurgeStillKeepTheBackup) {
    if (std::system("strace -f -qq -o /dev/null -e trace=none true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace cannot trace here";
    std::vector<std::string> records = Records();
    // Gives the purge something to remove; without it the second scenario would leave goods.tov
    // equal to the old content. The edit scenario works on record 1, so this one does not get in
    // its way.
    records[2][0] = '0';
    const std::string before = Lines(records);
    ScenarioOptions noLinks;
    // Both calls are covered because a C library may use either one to make a hard link. EPERM is
    // what Linux returns when the file system does not support them, and the injected call is not
    // carried out.
    noLinks.wrapper = {"env", "ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-qq", "-o", "/dev/null",
                       "-e", "trace=link,linkat", "-e", "inject=link,linkat:error=EPERM"};
    for (const char* scenario :
         {"group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\nfield price 99,90\npress save\nyes\n",
          "group 1\nitem 4\npress execute\nopen bd_tovar/goods.tov\nyes\n"}) {
        SCOPED_TRACE(scenario);
        // The bak copy starts with other content, so finding the old database in it later proves
        // that this run replaced it.
        const ScenarioResult r =
            RunScenario(scenario, Quiet({{"bd_tovar/goods.tov", before}, {"bd_tovar/goods.bak", "older\r\n"}}), noLinks);
        EXPECT_EQ(r.status, 0) << r.Output();
        EXPECT_FALSE(HasStart(r, "Ошибка переименования")) << r.Output();
        EXPECT_TRUE(r.Read("bd_tovar/goods.bak") == before);
        EXPECT_FALSE(r.Read("bd_tovar/goods.tov") == before);
        // The file, its bak and the history folder, whose version is a copy too.
        EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(r.dir) / "bd_tovar"), fs::directory_iterator()), 3);
        // In the history folder goods.tov is itself a folder, named after the file whose versions
        // it holds.
        const fs::path history = fs::path(r.dir) / "bd_tovar/.история/goods.tov";
        EXPECT_EQ(std::distance(fs::directory_iterator(history), fs::directory_iterator()), 2);
        for (const auto& entry : fs::directory_iterator(history))
            if (entry.path().extension() == ".tov") {
                EXPECT_TRUE(ReadBytes(entry.path()) == before);
            }
    }
}

// ---- Links --------------------------------------------------------------------------------

TEST(Links, AreNeverWrittenThrough) {
    const std::vector<std::string> records = Records();
    const std::string full = Lines(records);
    std::vector<std::string> withDeleted = records;
    // This text becomes the file outside. With a deleted record in it, a purge that followed the
    // link would have something to remove, and the change would show.
    withDeleted[1][0] = '0';
    const std::string link = " является ссылкой. Запись через ссылку не выполняется";
    struct Case {
        const char* what;
        std::vector<Fixture> files;  // besides the file outside
        std::string scenario;
        std::string expected;        // a line of the run (the start of it)
        std::string link;            // a link that must still be one afterwards ("" none)
    } cases[] = {
        {"a leftover goods.tmp link: the purge succeeds beside it",
         {{"bd_tovar/goods.tov", Lines(withDeleted)}, {"bd_tovar/goods.tmp", "", "../" + Outside}},
         "group 1\nitem 4\npress execute\nopen bd_tovar/goods.tov\nyes\n", "Выполнение закончено успешно",
         "bd_tovar/goods.tmp"},
        {"the purge of a link",
         {{"bd_tovar/goods.tov", "", "../" + Outside}},
         "group 1\nitem 4\npress execute\nopen bd_tovar/goods.tov\nyes\n",
         "Файл bd_tovar/goods.tov" + link, "bd_tovar/goods.tov"},
        {"the edit of a link", {{"bd_tovar/goods.tov", "", "../" + Outside}},
         "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\n", "Файл bd_tovar/goods.tov" + link,
         "bd_tovar/goods.tov"},
        {"adding to a link", {{"bd_tovar/goods.tov", "", "../" + Outside}},
         "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\n", "Файл bd_tovar/goods.tov" + link,
         "bd_tovar/goods.tov"},
        {"a num.tov link: the split refuses it",
         {{"bd_tovar/goods.tov", full}, {"bd_tovar/num.tov", "", "../" + Outside}},
         "group 3\nitem 1\npress execute\nopen bd_tovar/goods.tov\nyes\n", "Файл bd_tovar/num.tov" + link,
         "bd_tovar/num.tov"},
        {"a merge result that links to its own num.tov",
         [] {
             std::vector<Fixture> f = PartialFixtures("bd_tovar/", SplitOf(Records()));
             // Here the link and its target share a folder, so the bare name is enough.
             f.push_back({"bd_tovar/all.tov", "", "num.tov"});
             return f;
         }(),
         "group 3\nitem 2\npress execute\nopen bd_tovar/all.tov\n", "Файл bd_tovar/all.tov" + link,
         "bd_tovar/all.tov"},
        {"a merge result that is its own num.tov under another name",
         [] {
             std::vector<Fixture> f = PartialFixtures("bd_tovar/", SplitOf(Records()));
             // The last flag makes this a hard link, and its target is given from the run's
             // folder, not from bd_tovar. Such a second name is not a symbolic link, so the
             // refusal has to come from recognising the same file. For that reason the case names
             // no link to check afterwards.
             f.push_back({"bd_tovar/all.tov", "", "bd_tovar/num.tov", false, true});
             return f;
         }(),
         "group 3\nitem 2\npress execute\nopen bd_tovar/all.tov\nyes\n",
         "Файл bd_tovar/all.tov является исходным файлом операции. Запись в него невозможна", ""},
        {"an import result that is its own catalogue under another name",
         {{"bd_tovar/cat.spr", GeneratedCatalogue(5)}, {"bd_tovar/cat.tov", "", "bd_tovar/cat.spr", false, true}},
         "group 3\nitem 3\npress execute\nopen bd_tovar/cat.spr\n",
         "Файл bd_tovar/cat.tov является исходным файлом операции. Запись в него невозможна", ""},
        {"a report into a link", {{"bd_tovar/goods.tov", full}, {"report/r.txt", "", "../" + Outside}},
         "group 2\nitem 5\ntype \"\"\npress execute\nopen bd_tovar/goods.tov\nopen report/r.txt\n",
         "Файл report/r.txt" + link, "report/r.txt"},
        {"a bd.log link is not written at start", {{"log/bd.log", "", "../" + Outside}}, "",
         "Нет регистрации трассировки в файл - нет каталога:", "log/bd.log"},
        {"a bd.cfg link is replaced at Exit, not written through", {{"bd.cfg", "", Outside}}, "press exit\n",
         "[exit]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Fixture> files = c.files;
        files.push_back({Outside, Lines(withDeleted)});
        files.push_back({"ports.cfg", ""});
        // The bd.log case brings its own entry under log/, so the folder is added only where a
        // case has none. Quiet would add it regardless.
        if (!std::any_of(files.begin(), files.end(), [](const Fixture& f) { return f.path.rfind("log/", 0) == 0; }))
            files.push_back({"log/", ""});
        const ScenarioResult r = RunScenario(c.scenario, files);
        EXPECT_EQ(r.status, 0) << r.Output();
        EXPECT_TRUE(HasStart(r, c.expected)) << c.expected << "\n" << r.Output();
        EXPECT_TRUE(r.Read(Outside) == Lines(withDeleted)) << "the link's target changed";
        // Empty for the hard links, which are no symbolic links, and for bd.cfg, where Exit is
        // expected to put a file in the link's place.
        if (!c.link.empty()) {
            EXPECT_TRUE(fs::is_symlink(fs::path(r.dir) / c.link)) << c.link;
        }
    }
}

// ---- Files that are no regular files --------------------------------------------------------

// A sparse file of 1 GiB without a line feed.
class HugeFile {
public:
    // ftruncate sets the length to 1,073,741,824 bytes without writing data, so the file takes
    // almost no disk space and reads as zeros. The process id in the name keeps test processes
    // running side by side apart. A failure is only recorded, so check ok() before use.
    HugeFile() {
        path_ = (fs::temp_directory_path() / ("bdtovar-huge-" + std::to_string(getpid()))).string();
        const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ok_ = fd >= 0 && ftruncate(fd, 1L << 30) == 0;
        if (fd >= 0) close(fd);
    }
    ~HugeFile() { unlink(path_.c_str()); }
    bool ok() const { return ok_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool ok_ = false;
};

// Five operations meet three kinds of input, fifteen runs in all. The FIFO has no writer, so an
// ordinary open for reading would wait for ever, and /dev/zero neither ends nor yields a line
// feed. A mistake here may show as a hang instead of a failed check.
TEST(NotRegularFiles, AreRefusedAtOnceAsInputs) {
    const std::string cannot = "[message] Не могу открыть файл \\r(bd_tovar/x.tov)";
    struct Kind {
        const char* what;
        Fixture input;
    } kinds[] = {
        {"a FIFO", {"bd_tovar/x.tov", "", "", true}},
        {"a device", {"bd_tovar/x.tov", "", "/dev/zero"}},
        {"a directory", {"bd_tovar/x.tov/", ""}},
    };
    const char* const scenarios[] = {
        "group 1\nitem 1\npress execute\nopen bd_tovar/x.tov\n",             // a check
        "group 2\nitem 2\ntype 1\npress view\nopen bd_tovar/x.tov\n",        // a view
        "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/x.tov\n",        // an edit
        "group 3\nitem 1\npress execute\nopen bd_tovar/x.tov\n",             // a split
        "group 2\nitem 5\ntype \"\"\npress execute\nopen bd_tovar/x.tov\n",  // a report
    };
    for (const Kind& k : kinds)
        for (const char* scenario : scenarios) {
            SCOPED_TRACE(std::string(k.what) + ": " + scenario);
            const ScenarioResult r = RunScenario(scenario, Quiet({k.input}));
            EXPECT_EQ(r.status, 0) << r.Output();
            EXPECT_TRUE(Has(r, cannot)) << r.Output();
            EXPECT_TRUE(Has(r, "Операция не выполнена")) << r.Output();
        }
}

// Pressing exit takes each run through both the reading of the settings at the start and the work
// done at Exit. A bad ports.cfg or bd.cfg must not keep the trace from starting, while a bad
// bd.log must only turn the trace off.
TEST(NotRegularFiles, LeaveTheStartAndExitUnharmed) {
    // Must outlive the loop, because the fixtures only link to its path and the destructor removes
    // the file.
    HugeFile huge;
    ASSERT_TRUE(huge.ok());
    const std::string noTrace = "Нет регистрации трассировки в файл - нет каталога:";
    struct Case {
        const char* what;
        std::vector<Fixture> files;
        std::string expected;  // a line of the start
    } cases[] = {
        {"ports.cfg a FIFO", {{"ports.cfg", "", "", true}, {"log/", ""}}, "Регистрация трассировки в файл:"},
        {"ports.cfg a device", {{"ports.cfg", "", "/dev/zero"}, {"log/", ""}}, "Регистрация трассировки в файл:"},
        {"ports.cfg of 1 GiB without a line feed", {{"ports.cfg", "", huge.path()}, {"log/", ""}},
         "Регистрация трассировки в файл:"},
        {"bd.cfg a FIFO", {{"bd.cfg", "", "", true}, {"ports.cfg", ""}, {"log/", ""}},
         "Регистрация трассировки в файл:"},
        {"bd.cfg of 1 GiB", {{"bd.cfg", "", huge.path()}, {"ports.cfg", ""}, {"log/", ""}},
         "Регистрация трассировки в файл:"},
        {"bd.log a FIFO", {{"log/bd.log", "", "", true}, {"ports.cfg", ""}}, noTrace},
        {"bd.log a directory", {{"log/bd.log/", ""}, {"ports.cfg", ""}}, noTrace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The files go in without Quiet, since each case lists its own ports.cfg and log entries
        // and Quiet would add them a second time.
        const ScenarioResult r = RunScenario("press exit\n", c.files);
        EXPECT_EQ(r.status, 0) << r.Output();
        EXPECT_TRUE(Has(r, c.expected)) << r.Output();
        EXPECT_TRUE(Has(r, "[exit]")) << r.Output();
    }
}

}  // namespace
