// Loading a common file into the product table and saving it back with the
// bak copy, on real files.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "productdb/load_save.h"
#include "productdb/product_table.h"
#include "tests/records_fixtures.h"
#include "textio/file_choice.h"
#include "textio/file_identity.h"

namespace {

using namespace records_test;
namespace fs = std::filesystem;

// The table these tests fill, on the heap (about 5 MB), kept from test to test.
ProductTable& Table() {
    // The table outlives each test, so what one test leaves in it is still there for the next.
    // Each test therefore loads a file of its own before it looks at the table.
    static const auto table = std::make_unique<ProductTable>();
    return *table;
}

// Loads the bytes as a file; gives the load's result.
int LoadBytes(const fs::path& dir, const std::string& bytes) {
    const fs::path file = dir / "shop.tov";
    WriteBytes(file, bytes);
    std::FILE* f = std::fopen(file.c_str(), "rb");
    const int result = LoadProductTable(f, Table());
    std::fclose(f);
    return result;
}

// Memo and question texts are Windows-1251 bytes while the expected texts are written in UTF-8, so
// they are converted before the comparison.
std::vector<std::string> Utf8(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) out.push_back(U(line));
    return out;
}

struct LoadCase {
    const char* comment;
    std::string bytes;
    int result;
    // Compared only when result is 0; a refused load's count is not looked at.
    uint32_t count;
    // Compared after a refused load too: a clear command read before the bad line has already set
    // it.
    bool clearFlag;
    std::vector<std::string> lastLines;  // the memo's last lines (UTF-8)
};

TEST(LoadProductTable, LoadsOrRefusesEachFileShape) {
    const std::string a = Numbered(1), b = Numbered(2), c = Numbered(3), d = Numbered(4);
    const LoadCase cases[] = {
        {"empty file", "", 0, 0, false, {"Из файла считано 0 зап."}},
        {"clear command first", FileLines({"$$$CLR", a, b, c}), 0, 3, true, {"Из файла считано 3 зап."}},
        {"clear command with more text", FileLines({a, "$$$CLR and more", b}), 0, 2, true, {"Из файла считано 2 зап."}},
        {"two dollars are a record", FileLines({"$$CLR"}), 0, 1, false, {"Из файла считано 1 зап."}},
        {"empty line keeps its slot", FileLines({a, "", b}), 0, 3, false, {"Из файла считано 3 зап."}},
        {"line 5 without CR LF after a clear command", FileLines({a, "$$$CLR", b, c}) + d, 1, 3, true,
         {"Ошибка в файле в строке 4", "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)"}},
        {"bare line feed", a + "\n", 1, 0, false,
         {"Ошибка в файле в строке 1", "Неожиданный конец файла (нет 0x0D в конце строки)"}},
        {"79 characters", FileLines({a, a + "x"}), 1, 1, false, {"Ошибка в файле в строке 2", "Превышена длина строки"}},
        {"78 characters deleted", FileLines({'0' + a.substr(1)}), 0, 1, false, {"Из файла считано 1 зап."}},
    };
    const fs::path dir = FreshDirectory("load-shapes");
    for (const LoadCase& lc : cases) {
        // A new backend for each case, so that the memo holds the lines of this load alone.
        TestBackend ui;
        EXPECT_EQ(LoadBytes(dir, lc.bytes), lc.result) << lc.comment;
        if (lc.result == 0) {
            EXPECT_EQ(Table().count, lc.count) << lc.comment;
        }
        EXPECT_EQ(Table().clearCommand, lc.clearFlag) << lc.comment;
        // Stops the test when the memo is too short, since the subtraction below would otherwise
        // point before its beginning.
        ASSERT_GE(ui.memo.size(), lc.lastLines.size()) << lc.comment;
        const std::vector<std::string> tail(ui.memo.end() - lc.lastLines.size(), ui.memo.end());
        EXPECT_EQ(Utf8(tail), lc.lastLines) << lc.comment;
    }
}

TEST(LoadProductTable, KeepsEveryLineAsReadAndNothingBehindIt) {
    TestBackend ui;
    const fs::path dir = FreshDirectory("load-exact");
    ASSERT_EQ(LoadBytes(dir, FileLines({Numbered(1), "", "7ab"})), 0);
    EXPECT_EQ(std::string(Table().slots[0]), Numbered(1));
    // Past each line's end the slot is all terminators: the line feed the
    // reader leaves behind must not turn up when a status is overwritten.
    for (uint32_t i = 0; i < 3; ++i) {
        // The three lengths are 78, 0 and 3, so the loop below also covers a slot that must be
        // empty throughout.
        const size_t length = std::strlen(Table().slots[i]);
        for (size_t k = length; k < SlotSize; ++k) ASSERT_EQ(Table().slots[i][k], '\0') << i << ":" << k;
    }
}

TEST(LoadProductTable, TakesAtMost59999RecordLines) {
    const fs::path dir = FreshDirectory("load-limit");
    std::string full;
    for (unsigned n = 1; n <= 59999; ++n) full += Numbered(n) + "\r\n";
    {
        TestBackend ui;
        ASSERT_EQ(LoadBytes(dir, full), 0);
        EXPECT_EQ(Table().count, 59999u);
        EXPECT_EQ(U(ui.memo.back()), "Из файла считано 59999 зап.");
        EXPECT_EQ(U(ui.memo.front()), "Считана запись 1000");
    }
    {   // the clear command line takes no number: a saved full file loads again
        TestBackend ui;
        ASSERT_EQ(LoadBytes(dir, full + "$$$CLR\r\n"), 0);
        EXPECT_EQ(Table().count, 59999u);
        EXPECT_TRUE(Table().clearCommand);
    }
    {   // the 60000th record line is refused, also as the last line
        TestBackend ui;
        ASSERT_EQ(LoadBytes(dir, full + Numbered(60000) + "\r\n"), 1);
        EXPECT_EQ(Utf8({ui.memo.end() - 2, ui.memo.end()}),
                  (std::vector<std::string>{"Ошибка", "Превышена длина файла"}));
    }
}

// ---- Saving ------------------------------------------------------------------------

struct SaveFixture {
    fs::path dir, tov, bak;
    std::string before;
};

// A directory with shop.tov holding `bytes`, loaded into the table.
SaveFixture LoadedFile(const std::string& name, const std::string& bytes) {
    SaveFixture f{FreshDirectory(name), {}, {}, bytes};
    f.tov = f.dir / "shop.tov";
    f.bak = f.dir / "shop.bak";
    // Ends with this function, so the load's lines are not in the memo of the backend that the
    // test makes for the save.
    TestBackend ui;
    EXPECT_EQ(LoadBytes(f.dir, bytes), 0);
    return f;
}

// The clear command stood first in the loaded file and is not in a slot, so the save writes it
// from the flag behind the last record. The message counts 3, the records without the command,
// although the file gets 4 lines.
TEST(SaveProductTable, EditVariantKeepsTheBackupAndPutsTheClearCommandLast) {
    const std::string a = Numbered(1), b = Numbered(2), c = Numbered(3);
    SaveFixture f = LoadedFile("save-edit", FileLines({"$$$CLR", a, '0' + b.substr(1), c}));
    // An older backup must give way: afterwards shop.bak holds the bytes loaded here.
    WriteBytes(f.bak, "an older backup\r\n");
    TestBackend ui;
    ASSERT_EQ(SaveProductTable(Table(), f.tov.c_str(), SaveVariant::Edit, IdentifyPath(f.tov.c_str())), 0);
    EXPECT_EQ(ReadBytes(f.tov), FileLines({a, '0' + b.substr(1), c, "$$$CLR"}));
    EXPECT_EQ(ReadBytes(f.bak), f.before);
    EXPECT_EQ(Utf8(ui.memo), (std::vector<std::string>{"Сохранение файла. Подождите", "Cохранено записей 3",
                                                       "Выполнение успешно закончено"}));
    EXPECT_TRUE(ui.questions.empty());
}

// An empty line is an empty string in its slot. The save has to go by the table's count and not
// stop at the first empty slot; records 3 and 4 would be lost otherwise.
TEST(SaveProductTable, WritesEveryRecordPastAnEmptyLine) {
    const std::vector<std::string> lines = {Numbered(1), "", Numbered(3), Numbered(4)};
    SaveFixture f = LoadedFile("save-empty-line", FileLines(lines));
    TestBackend ui;
    ASSERT_EQ(SaveProductTable(Table(), f.tov.c_str(), SaveVariant::Edit, IdentifyPath(f.tov.c_str())), 0);
    EXPECT_EQ(ReadBytes(f.tov), FileLines(lines));
    EXPECT_EQ(U(ui.memo[1]), "Cохранено записей 4");
}

TEST(SaveProductTable, AddVariantCountsTheClearCommandSlot) {
    SaveFixture f = LoadedFile("save-add", FileLines({Numbered(1)}));
    // In the Add variant the command sits in a slot of its own and is part of count, so 2 lines
    // are reported for one record. It must not be written a second time because of the flag.
    std::snprintf(Table().slots[1], SlotSize, "$$$CLR");
    Table().count = 2;
    Table().clearCommand = true;
    TestBackend ui;
    ASSERT_EQ(SaveProductTable(Table(), f.tov.c_str(), SaveVariant::Add, IdentifyPath(f.tov.c_str())), 0);
    EXPECT_EQ(ReadBytes(f.tov), FileLines({Numbered(1), "$$$CLR"}));
    EXPECT_EQ(U(ui.memo[1]), "Cохранено записей 2");
}

TEST(SaveProductTable, AsksBeforeSavingWithoutABackupWhenTheRenameFails) {
    for (int answer : {tk::IdNo, tk::IdYes}) {
        // FreshDirectory empties the directory, so the second answer starts without the file and
        // the blocked backup of the first.
        SaveFixture f = LoadedFile("save-rename", FileLines({Numbered(1), Numbered(2)}));
        // A directory of the backup's name that cannot be removed makes the rename fail.
        fs::create_directories(f.bak / "keep");
        // Makes the table differ from the file, so that a saved and an untouched file can be told
        // apart.
        Table().slots[0][0] = '0';
        TestBackend ui;
        ui.answers = {answer};
        EXPECT_EQ(SaveProductTable(Table(), f.tov.c_str(), SaveVariant::Edit, IdentifyPath(f.tov.c_str())),
                  answer == tk::IdYes ? 0 : 1);
        ASSERT_EQ(ui.questions.size(), 1u);
        EXPECT_EQ(U(ui.questions[0]), "Запрос выполнения|Изменения сохранить без формирования файла 'BAK'?");
        EXPECT_EQ(U(ui.memo[1]), "Ошибка переименования *.tov -> *.bak");  // after the new file is written
        EXPECT_EQ(ReadBytes(f.tov), answer == tk::IdYes ? FileLines({'0' + Numbered(1).substr(1), Numbered(2)})
                                                        : f.before);
    }
}

TEST(SaveProductTable, AsksBeforeOverwritingAFileChangedSinceTheLoad) {
    for (int answer : {tk::IdNo, tk::IdYes}) {
        SaveFixture f = LoadedFile("save-changed", FileLines({Numbered(1), Numbered(2)}));
        // Taken before the other program's write is imitated; taken later it would match the
        // changed file and no question would come.
        const FileIdentity loaded = IdentifyPath(f.tov.c_str());
        const std::string changed = f.before + FileLines({Numbered(3)});  // another program's record
        WriteBytes(f.tov, changed);
        TestBackend ui;
        ui.answers = {answer};
        EXPECT_EQ(SaveProductTable(Table(), f.tov.c_str(), SaveVariant::Edit, loaded), answer == tk::IdYes ? 0 : 1);
        EXPECT_EQ(Utf8(ui.questions), (std::vector<std::string>{
                                          f.tov.string() + "|Файл изменен другой программой после чтения. Переписать?"}));
        // Yes loses the third record, because the table still holds just the two that were loaded.
        EXPECT_EQ(ReadBytes(f.tov), answer == tk::IdYes ? f.before : changed);
        EXPECT_EQ(fs::exists(f.bak), answer == tk::IdYes);
    }
}

TEST(SaveProductTable, AsksWhenNoBackupNameCanBeFormed) {
    SaveFixture f = LoadedFile("save-noname", FileLines({Numbered(1)}));
    const fs::path odd = f.dir / "shop";  // no extension to replace
    TestBackend ui;
    ui.answers = {tk::IdNo};
    EXPECT_EQ(SaveProductTable(Table(), odd.c_str(), SaveVariant::Edit, IdentifyPath(odd.c_str())), 1);
    EXPECT_EQ(U(ui.memo[1]), "Ошибка формирования старого файла БД 'BAK'");
    EXPECT_FALSE(fs::exists(odd));
}

// The child's part of the test below: saves under a file size limit of
// 4096 bytes with SIGXFSZ ignored, so each write past it reports EFBIG.
// Prints the memo to stderr; exit code 0 when the save failed, said so in
// one message, and logged no success line.
int SaveUnderFileSizeLimit(const std::string& tov) {
    TestBackend ui;
    const rlimit limit{4096, 4096};
    // Lasts for the rest of the process, and an unprivileged process cannot raise a lowered hard
    // limit again, so this function must run in a child.
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_IGN);
    const int result = SaveProductTable(Table(), tov.c_str(), SaveVariant::Edit, IdentifyPath(tov.c_str()));
    bool succeeded = false;
    for (const std::string& line : ui.memo) {
        // The death test matches its pattern against the child's stderr, so this output is part of
        // the check.
        std::fprintf(stderr, "memo: %s\n", U(line).c_str());
        // rfind with position 0 tests only whether the line begins with the word, as the number of
        // records follows it.
        if (U(line).rfind("Cохранено", 0) == 0 || U(line) == "Выполнение успешно закончено") succeeded = true;
    }
    std::fprintf(stderr, "result=%d messages=%zu\n", result, ui.messages.size());
    return result == 1 && !succeeded && ui.messages.size() == 1 ? 0 : 1;
}

TEST(SaveProductTable, NeverReportsSuccessAfterAFailedWrite) {
    std::string bytes;
    for (unsigned n = 1; n <= 200; ++n) bytes += Numbered(n) + "\r\n";  // 16000 bytes
    SaveFixture f = LoadedFile("save-fsize", bytes);
    Table().slots[4][0] = '0';
    // _Exit skips static destructors, so the child does not clean up the scratch directory that
    // the parent still reads below. Nothing printed is lost, because stderr is not buffered.
    EXPECT_EXIT(std::_Exit(SaveUnderFileSizeLimit(f.tov.string())), ::testing::ExitedWithCode(0),
                "memo: Не могу записать файл(.|\n)*memo: Файл оставлен без изменений");
    EXPECT_EQ(ReadBytes(f.tov), f.before);
    EXPECT_FALSE(fs::exists(f.bak));
}

}  // namespace
