// The version history of common files: each operation that replaces a file
// keeps exactly the bytes it replaced, end to end; the bound on the number
// and size of versions with the ready one kept; hard links and the copy
// where the file system has none; a history that cannot be kept does not
// stop the save.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "productdb/file_history.h"
#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"
#include "textio/work_directory.h"

namespace fs = std::filesystem;

namespace {

// Path within a run's work directory. It holds one .tov file for each version, named by its id,
// with index.txt beside them.
const std::string Folder = "bd_tovar/.история/goods.tov/";

// Three records, the count the index line has to end with below. The first ten digits of the last
// argument are the price in hundredths: 0000001250 is 12.50, so an update to 15,00 really changes
// the bytes.
const std::vector<std::string> Goods = {
    Record('7', "4600000000017", "00000001", "Молоко", "0000001250010000"),
    Record('0', "4600000000024", "00000002", "Хлеб", "0000000300010000"),
    Record('7', "4600000000031", "00000003", "Сыр", "0000004500010000"),
};

// The version files of the history folder, by name, with their bytes.
std::map<std::string, std::string> VersionFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // A history that was not made yields an empty map, because directory_iterator would throw on a
    // missing folder.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".tov") files[entry.path().stem().string()] = ReadBytes(entry.path());
    return files;
}

std::vector<Fixture> Quiet(std::vector<Fixture> files) {
    files.push_back({"ports.cfg", ""});
    files.push_back({"log/", ""});
    return files;
}

// Every case runs one operation on a file holding `old`, then looks for a single version whose
// bytes are `old`. A second version would mean that the operation saved twice or kept the wrong
// contents along the way.
TEST(VersionHistory, EachOperationThatReplacesAFileKeepsTheReplacedBytesOnce) {
    const std::string old = Lines(Goods);
    const std::string price = W("Код;Цена\r\n1;15,00\r\n");
    // The partial files carry only the first and third records, while goods.tov, put beside them,
    // holds all three.
    std::vector<Fixture> merge = PartialFixtures("bd_tovar/", SplitOf({Goods[0], Goods[2]}));
    merge.push_back({"bd_tovar/goods.tov", old});
    struct Case {
        const char* what;
        std::vector<std::string> commandLine;  // empty: the scenario runs
        std::string scenario;
        std::vector<Fixture> files;
    } cases[] = {
        {"edit", {}, "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\nfield price 99,90\npress save\nyes\n",
         {{"bd_tovar/goods.tov", old}}},
        {"add", {}, "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\nfield name Чай\nfield price 12,50\n"
                    "field code 999\nfield barcode 4607001234567\nfield dept 0\nfield taxes 1200\npress save\nyes\n",
         {{"bd_tovar/goods.tov", old}}},
        {"purge", {}, "group 1\nitem 4\npress execute\nopen bd_tovar/goods.tov\nyes\n", {{"bd_tovar/goods.tov", old}}},
        {"table window", {}, "group 2\nitem 6\npress execute\nopen bd_tovar/goods.tov\nselect 1\ncell price 12,99\n"
                             "press save\npress close\n",
         {{"bd_tovar/goods.tov", old}}},
        {"SPR import", {}, "group 3\nitem 3\npress execute\nopen bd_tovar/goods.spr\nyes\n",
         {{"bd_tovar/goods.tov", old}, {"bd_tovar/goods.spr", GeneratedCatalogue(4)}}},
        {"merge", {}, "group 3\nitem 2\npress execute\nopen bd_tovar/goods.tov\nyes\n", merge},
        {"spreadsheet update", {"import", "--update", "price.csv", "bd_tovar/goods.tov"}, "",
         {{"bd_tovar/goods.tov", old}, {"price.csv", price}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScenarioResult r = c.commandLine.empty() ? RunScenario(c.scenario + "press exit\n", Quiet(c.files))
                                                       : RunCommandLine(c.commandLine, c.files);
        // Shows that the operation really replaced the file; a scenario that stopped at a dialog
        // would leave it equal to `old`.
        ASSERT_NE(r.Read("bd_tovar/goods.tov"), old) << r.Output();
        const auto versions = VersionFiles(fs::path(r.dir) / Folder);
        ASSERT_EQ(versions.size(), 1u) << r.Output();
        EXPECT_EQ(versions.begin()->second, old);
        const std::string index = r.Read(Folder + "index.txt");
        // The index has one line here, so its first field is the id that names the version file,
        // and the text from the last tab is the record count. Nothing follows the count, since
        // these contents were not marked ready.
        EXPECT_EQ(index.substr(0, index.find('\t')), versions.begin()->first);
        EXPECT_EQ(index.substr(index.rfind('\t')), "\t3\r\n");
    }
}

// The empty string stands for the new file: no history.cfg is written and no goods.tov exists to
// be replaced. The other two cases do replace a file, but with a bound of zero, so nothing may be
// kept.
TEST(VersionHistory, ANewFileHasNoVersionAndATurnedOffHistoryKeepsNone) {
    for (const std::string cfg : {"", "versions=0\r\n", "megabytes=0\n"}) {
        SCOPED_TRACE(cfg);
        const std::string sheet = "Код;Наименование;Цена;Штрихкод;Отдел;Налоги\r\n1;Чай;15,00;4607001234567;1;1200\r\n";
        std::vector<Fixture> files = {{"price.csv", W(sheet)}, {"bd_tovar/", ""}};
        if (!cfg.empty()) files.push_back({"history.cfg", cfg});
        if (!cfg.empty()) files.push_back({"bd_tovar/goods.tov", Lines(Goods)});
        const ScenarioResult r = RunCommandLine({"import", "price.csv", "bd_tovar/goods.tov"}, files);
        ASSERT_EQ(r.status, 0) << r.Output();
        EXPECT_FALSE(r.Exists("bd_tovar/.история")) << r.Output();
        // With the history on, a check marks the contents and so may create the folder; the rest
        // holds only for the cases with a zero bound.
        if (cfg.empty()) continue;
        // Nor does the check mark anything, and it has nothing to say of that.
        const ScenarioResult check = RunCommandLineAgain(r, {"check", "bd_tovar/goods.tov"});
        ASSERT_EQ(check.status, 0) << check.Output();
        // The verdict has to be the last line, so a complaint about an unsaved mark after it would
        // fail here.
        EXPECT_EQ(check.lines.back(), "Файл готов к загрузке в ЮРМ") << check.Output();
        EXPECT_FALSE(r.Exists("bd_tovar/.история")) << check.Output();
    }
}

// Unit tests on a work directory of their own.
class HistoryFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/bdtovar-history-XXXXXX";
        // mkdtemp writes the folder's name over the X's, hence a writable array and not a string
        // literal.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        UseWorkDirectory(&dir);
        file = dir + "/goods.tov";
        history = dir + "/.история/goods.tov/";
    }
    void TearDown() override {
        UseWorkDirectory(nullptr);
        HistoryLink = savedLink;
        fs::remove_all(dir);
    }
    // Puts `bytes` at the file's name the way a save does (a new file
    // renamed over it), after keeping the present contents.
    VersionKept Save(const std::string& bytes) {
        // The version has to be kept before the rename, while the name still leads to the old
        // contents. The new bytes go to a separate file because a version may be a hard link:
        // writing into goods.tov itself would change the kept version too.
        const VersionKept kept = KeepVersion(file.c_str());
        WriteBytes(file + ".new", bytes);
        fs::rename(file + ".new", file);
        return kept;
    }
    bool MarkReady() {
        const int fd = open(file.c_str(), O_RDONLY);
        const bool marked = MarkContentsReady(file.c_str(), fd);
        close(fd);
        return marked;
    }

    TestBackend backend;
    std::string dir, file, history;
    // Taken when the fixture is built, before a test body can replace the function, so that it is
    // the real one TearDown puts back.
    int (*savedLink)(const char*, int, const char*) = HistoryLink;
};

// A file of one record whose name carries the number, so that the bytes tell which save wrote
// them.
std::string Numbered(unsigned n) { return Lines({Record('7', "4600000000017", "00000001", "N" + std::to_string(n), "0000001250010000")}); }

TEST_F(HistoryFolderTest, TheBoundDropsTheOldestButNeverTheNewestReadyVersion) {
    WriteBytes(file, Numbered(0));
    ASSERT_TRUE(MarkReady());
    // The 201 saves replace contents 0 to 200, one more than the 200 versions kept. Contents 0 are
    // the oldest but marked ready, so 1 goes instead, leaving 0 and 2 to 200. Many saves fall
    // within one second, so ids must differ by more than the time.
    for (unsigned n = 1; n <= 201; ++n) ASSERT_EQ(Save(Numbered(n)), VersionKept::Kept) << n;
    const std::vector<VersionLine> versions = ListVersions(file.c_str());
    ASSERT_EQ(versions.size(), 200u);
    EXPECT_EQ(VersionFiles(history).size(), 200u);
    // Newest first: the contents of save 201 replaced those of save 200.
    EXPECT_EQ(ReadBytes(history + versions.front().id + ".tov"), Numbered(200));
    // The ready contents survive; the oldest unmarked ones went in their place.
    EXPECT_TRUE(versions.back().ready);
    EXPECT_EQ(ReadBytes(history + versions.back().id + ".tov"), Numbered(0));
    EXPECT_EQ(ReadBytes(history + versions[versions.size() - 2].id + ".tov"), Numbered(2));
}

TEST_F(HistoryFolderTest, TheRoomBoundCountsTheVersionsBytes) {
    // Each version is 409601 bytes. Two take 819202 and fit in one megabyte; a third would make
    // 1228803. The four saves replace contents 0 to 3, so only 3 and 2 remain.
    WriteBytes(dir + "/history.cfg", "megabytes=1\r\n");
    const std::string big(400 * 1024, 'x');
    WriteBytes(file, big + "0");
    for (unsigned n = 1; n <= 4; ++n) Save(big + std::to_string(n));
    const std::vector<VersionLine> versions = ListVersions(file.c_str());
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(ReadBytes(history + versions[0].id + ".tov"), big + "3");
    EXPECT_EQ(ReadBytes(history + versions[1].id + ".tov"), big + "2");
}

TEST_F(HistoryFolderTest, AVersionIsAHardLinkOrACopyWhereLinksFail) {
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links ? "hard link" : "copy");
        // Clears what the first pass kept, so that one version is expected in both passes.
        fs::remove_all(dir + "/.история");
        HistoryLink = links ? savedLink : [](const char*, int, const char*) {
            errno = EPERM;  // what FAT on a memory stick answers
            return -1;
        };
        WriteBytes(file, Numbered(1));
        struct stat before;
        // Taken before the save, since afterwards the name leads to a new inode. A hard link keeps
        // the old inode number, while a copy made beside the still existing file must have
        // another.
        ASSERT_EQ(stat(file.c_str(), &before), 0);
        ASSERT_EQ(Save(Numbered(2)), VersionKept::Kept);
        const std::vector<VersionLine> versions = ListVersions(file.c_str());
        ASSERT_EQ(versions.size(), 1u);
        struct stat version;
        ASSERT_EQ(stat((history + versions[0].id + ".tov").c_str(), &version), 0);
        EXPECT_EQ(version.st_ino == before.st_ino, links);
        EXPECT_EQ(ReadBytes(history + versions[0].id + ".tov"), Numbered(1));
        EXPECT_EQ(versions[0].records, 1u);
        // No temporary file is left beside the copy.
        EXPECT_EQ(std::distance(fs::directory_iterator(history), fs::directory_iterator()), 2);
    }
}

// In each case something other than a plain folder stands where the history belongs. Both levels
// are tried as links, because checking only the upper one would let versions be written through
// the lower.
TEST_F(HistoryFolderTest, AHistoryThatCannotBeKeptIsReportedAndLinksAreNotFollowed) {
    fs::create_directories(dir + "/elsewhere");
    struct Case {
        const char* what;
        void (*make)(const std::string& dir);
    } cases[] = {
        {"the history folder is a file", [](const std::string& d) { WriteBytes(d + "/.история", "x"); }},
        {"the history folder is a link",
         [](const std::string& d) { fs::create_directory_symlink(d + "/elsewhere", d + "/.история"); }},
        {"the file's folder is a link", [](const std::string& d) {
             fs::create_directories(d + "/.история");
             fs::create_directory_symlink(d + "/elsewhere", d + "/.история/goods.tov");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all deletes a link itself and not what it leads to, so `elsewhere` outlasts each
        // case.
        fs::remove_all(dir + "/.история");
        backend.memo.clear();
        c.make(dir);
        WriteBytes(file, Numbered(1));
        // Save still renames the new file into place after the failure, so MarkReady below works
        // on contents 2.
        EXPECT_EQ(Save(Numbered(2)), VersionKept::Failed);
        // The check's mark cannot be kept either, and says so.
        EXPECT_FALSE(MarkReady());
        // The memo is cleared for each case, so this asks for exactly one message per failure, in
        // the order of the calls.
        EXPECT_EQ(backend.memo, (std::vector<std::string>{W("Версия файла не сохранена в истории"),
                                                          W("Отметка о готовности не сохранена в истории")}));
        // Shows that the linked cases were refused before anything was written through the link.
        EXPECT_TRUE(fs::is_empty(dir + "/elsewhere"));
    }
}

// Of the five lines the first and last are good. Between them stand a digest of 63 characters
// instead of 64, a record count that is no number and a mark other than the known word. A bad line
// is dropped by itself and the lines after it are still read.
TEST(HistoryIndex, LinesThatAreNotAVersionsAreLeftOut) {
    const std::string sha(64, 'a'), current = W("текущий"), ready = W("готов");
    const std::vector<VersionLine> lines =
        ParseIndex("2026-01-02_03-04-05\t" + sha + "\t12\r\n" + "cut\t" + sha.substr(1) + "\t1\r\n" +
                   "x\t" + sha + "\tmany\r\n" + "y\t" + sha + "\t1\tready?\r\n" + current + "\t" + sha +
                   "\t7\t" + ready + "\r\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].records, 12u);
    EXPECT_FALSE(lines[0].ready);
    EXPECT_TRUE(lines[1].ready);
    // Writing the parsed lines back gives the same bytes as the good lines had, mark and line ends
    // included.
    EXPECT_EQ(FormatIndex(lines),
              "2026-01-02_03-04-05\t" + sha + "\t12\r\n" + current + "\t" + sha + "\t7\t" + ready + "\r\n");
}

TEST(HistoryIndex, VersionTimesAsTheOperatorReadsThem) {
    EXPECT_EQ(VersionTimeText("2026-12-31_09-05-01"), "31.12.2026 09:05:01");
    // The suffix that tells apart versions of one second is not shown; an id that holds no time,
    // as in the next line, gives an empty text.
    EXPECT_EQ(VersionTimeText("2026-12-31_09-05-01_3"), "31.12.2026 09:05:01");
    EXPECT_EQ(VersionTimeText(W("текущий")), "");
}

}  // namespace
