// File choice, the result-file questions, opening and creating, and the
// file-system helpers, in a temporary work directory.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "tests/test_backend.h"
#include "tests/test_files.h"
#include "productdb/result_file.h"
#include "textio/file_choice.h"
#include "textio/line_io.h"
#include "textio/os_files.h"
#include "textio/regular_file.h"
#include "textio/safe_write.h"
#include "textio/work_directory.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty work directory and a back-end with queued answers. The work directory
// is handed over by address, so TearDown withdraws it before dir is destroyed.
class FileChoice : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch.path.string();
        UseWorkDirectory(&dir);
        // As the merge writes it; the dialogs must still start there.
        fs::create_directory(dir + "/BD_TOVAR");
        fs::create_directory(dir + "/report");
    }
    void TearDown() override {
        // A test that stops at a failed assertion may leave the file open. CloseFile accepts null,
        // so tests that open nothing need no check.
        CloseFile(file);
        UseWorkDirectory(nullptr);
    }
    // The memo in UTF-8, for readable comparisons.
    std::vector<std::string> Memo() const {
        std::vector<std::string> lines;
        for (const std::string& line : backend.memo) lines.push_back(U(line));
        return lines;
    }
    std::vector<std::string> Questions() const {
        std::vector<std::string> lines;
        for (const std::string& q : backend.questions) lines.push_back(U(q));
        return lines;
    }

    // Built with the fixture, before SetUp runs, so it is in force for the whole test.
    TestBackend backend;
    const ScratchDir scratch{"bdtovar-textio-choice"};
    std::string dir;
    char path[PathBufferSize] = "";
    std::FILE* file = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(FileChoice, InputDialogStartsInTheDatabaseDirectoryWithItsFilters) {
    backend.dialogPaths = {"", ""};
    // Cancelling returns 7, the same as a refused name. Only the log tells them apart: it stays
    // empty on cancel.
    EXPECT_EQ(ChooseFileName("tov", "", path), 7);
    EXPECT_EQ(ChooseFileName("tov", "spr", path), 7);
    // The second extension adds a filter pair of its own, and none when it is empty.
    EXPECT_EQ(backend.dialogs, (Lines{"input|" + dir + "/BD_TOVAR|*.tov|*.tov",
                                      "input|" + dir + "/BD_TOVAR|*.tov|*.tov|*.spr|*.spr"}));
    EXPECT_TRUE(backend.memo.empty());
}

TEST_F(FileChoice, ChooseFileNameChecksTheName) {
    // ext2 is a second accepted extension: a.SPR passes when it is spr, a.spr is refused when it
    // is empty. In a directory below the root a base name of 29 characters is one too many.
    struct Case {
        std::string chosen;
        const char* ext2;
        int result;
        const char* line;  // the one log line, or nullptr
    } cases[] = {
        {"/d/NUM.TOV", "", 0, nullptr},  // extensions match without regard to case
        {"/d/a.SPR", "spr", 0, nullptr},
        {"/d/a.tov", "spr", 0, nullptr},
        {"/d/a.txt", "", 7, "Недопустимое расширение имени файла"},
        {"/d/a.spr", "", 7, "Недопустимое расширение имени файла"},
        {"/d/report", "", 7, "Некорректность в имени файла: нет расширения"},
        {"/d/" + std::string(29, 'b') + ".tov", "", 7, "Ошибка в имени файла"},
        {"/" + std::string(251, 'd') + "/.tov", "", 7, "Ошибка в имени файла"},  // 257 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The log grows from case to case, and each case compares the whole of it, so it has to
        // start empty.
        backend.memo.clear();
        backend.dialogPaths = {c.chosen};
        EXPECT_EQ(ChooseFileName("tov", c.ext2, path), c.result);
        if (c.result == 0) {
            EXPECT_EQ(std::string(path), c.chosen);
        }
        EXPECT_EQ(Memo(), c.line ? Lines{c.line} : Lines{});
    }
}

// A dialog whose chosen name cannot be written in Windows-1251.
struct BadNameBackend : TestBackend {
    // Ignores the queue and returns BadName each time. The path still gets a name with a proper
    // extension, so a caller that looked at the path and not at the outcome could go on with it.
    tk::DialogOutcome RunOpenDialog(tk::DialogKind, std::string_view, std::string_view, std::string_view,
                                    bool, std::string& chosen) override {
        chosen = "/d/?.tov";
        return tk::DialogOutcome::BadName;
    }
};

TEST_F(FileChoice, NamesWindows1251CannotHoldAreRefused) {
    // Takes over from the fixture's back-end, so the lines are looked for in badName.memo and not
    // through Memo().
    BadNameBackend badName;
    EXPECT_EQ(ChooseFileName("tov", "", path), 7);
    EXPECT_FALSE(ChooseResultFile("txt", path));
    EXPECT_FALSE(ChooseTovName(path));
    // One line from each of the three calls above.
    EXPECT_EQ(badName.memo.size(), 3u);
    for (const std::string& line : badName.memo) EXPECT_EQ(U(line), "Ошибка в имени файла");
    EXPECT_TRUE(fs::is_empty(dir + "/BD_TOVAR"));
}

TEST_F(FileChoice, ChooseAndOpenInputOpensOrTellsTheUser) {
    const std::string existing = dir + "/BD_TOVAR/a.tov";
    WriteBytes(existing, "x\r\n");
    backend.dialogPaths = {existing, dir + "/BD_TOVAR/missing.tov"};
    file = ChooseAndOpenInput("tov", "", path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fgetc(file), 'x');
    // CloseFile clears the caller's pointer, so TearDown's own call finds null and does not close
    // the file twice.
    EXPECT_TRUE(CloseFile(file));
    EXPECT_EQ(file, nullptr);

    EXPECT_EQ(ChooseAndOpenInput("tov", "", path), nullptr);
    const std::string missing = dir + "/BD_TOVAR/missing.tov";
    // The message breaks the line with \r, while the memo has a blank in its place, hence the two
    // blanks below. Messages are kept in Windows-1251, so the fixed part goes through W().
    EXPECT_EQ(backend.messages, Lines{W("Не могу открыть файл \r(") + missing + ")"});
    EXPECT_EQ(Memo(), Lines{"Не могу открыть файл  (" + missing + ")"});
}

TEST_F(FileChoice, ResultDialogDirectoriesAndLog) {
    // The extension decides where the dialog starts: txt in report, tov in BD_TOVAR. The cancelled
    // third dialog is recorded by the back-end but adds nothing to the log.
    backend.dialogPaths = {dir + "/report/r.txt", dir + "/BD_TOVAR/m.tov", ""};
    EXPECT_EQ(RunResultDialog("txt", path), 0);
    EXPECT_EQ(RunResultDialog("tov", path), 0);
    EXPECT_EQ(std::string(path), dir + "/BD_TOVAR/m.tov");
    EXPECT_EQ(RunResultDialog("txt", path), 7);
    EXPECT_EQ(backend.dialogs, (Lines{"result|" + dir + "/report|*.txt|*.txt",
                                      "result|" + dir + "/BD_TOVAR|*.tov|*.tov",
                                      "result|" + dir + "/report|*.txt|*.txt"}));
    EXPECT_EQ(Memo(), (Lines{"Файл результирующий:", dir + "/report/r.txt", "Файл результирующий:",
                             dir + "/BD_TOVAR/m.tov"}));
}

TEST_F(FileChoice, ResultWithoutExtensionGetsOneOnYes) {
    const std::string chosen = dir + "/report/summary";
    backend.dialogPaths = {chosen};
    backend.answers = {tk::IdYes};
    ASSERT_TRUE(ChooseResultFile("txt", path));
    EXPECT_EQ(std::string(path), chosen + ".txt");
    EXPECT_FALSE(fs::exists(chosen + ".txt"));  // written only when the result is whole
    EXPECT_EQ(Questions(), Lines{chosen + "|Нет расширения файла. Добавить?"});
    // The name is logged as chosen, before the question; the added extension follows on a line of
    // its own.
    EXPECT_EQ(Memo(), (Lines{"Файл результирующий:", chosen,
                             "Некорректность в имени файла: нет расширения",
                             "К имени файла добавлено расширение:", "txt"}));
}

TEST_F(FileChoice, ResultWithoutExtensionRefusedOnNo) {
    backend.dialogPaths = {dir + "/report/summary"};
    backend.answers = {tk::IdNo};
    EXPECT_FALSE(ChooseResultFile("txt", path));
    // Neither the bare name nor one with the extension may appear after a refusal.
    EXPECT_TRUE(fs::is_empty(dir + "/report"));
}

TEST_F(FileChoice, ResultNameTooLongForTheAddedExtension) {
    // 254 characters: a valid name, but 258 with ".txt".
    const std::string chosen = "/" + std::string(230, 'd') + "/" + std::string(22, 'n');
    backend.dialogPaths = {chosen};
    // The user agrees to the extension, so the refusal comes from the length alone. The path must
    // then hold the name as chosen, not a cut one.
    backend.answers = {tk::IdYes};
    EXPECT_FALSE(ChooseResultFile("txt", path));
    EXPECT_EQ(Memo().back(), "Ошибка в имени файла");
    EXPECT_EQ(std::string(path), chosen);
}

TEST_F(FileChoice, WrongLetterCaseOfTheExtensionIsReplacedOnYes) {
    // An input file may have its extension in any letter case, but a result must have it exactly:
    // a.TXT becomes a.txt on yes and is refused on no.
    const std::string chosen = dir + "/report/a.TXT";
    backend.dialogPaths = {chosen, chosen};
    backend.answers = {tk::IdYes, tk::IdNo};
    ASSERT_TRUE(ChooseResultFile("txt", path));
    EXPECT_EQ(std::string(path), dir + "/report/a.txt");
    EXPECT_EQ(Memo().back(), "Ошибка в имени: неверное расширение файла");

    EXPECT_FALSE(ChooseResultFile("txt", path));
    EXPECT_EQ(Questions(), (Lines{chosen + "|Неверное расширение файла. Заменить?",
                                  chosen + "|Неверное расширение файла. Заменить?"}));
    EXPECT_FALSE(fs::exists(chosen));
}

TEST_F(FileChoice, ExistingResultIsOverwrittenOnlyOnYes) {
    const std::string existing = dir + "/report/old.txt";
    WriteBytes(existing, "keep\r\n");
    backend.dialogPaths = {existing, existing};
    // The same file is chosen twice and asked about twice: the earlier answer is not remembered.
    backend.answers = {tk::IdNo, tk::IdYes};
    EXPECT_FALSE(ChooseResultFile("txt", path));
    EXPECT_TRUE(ChooseResultFile("txt", path));
    EXPECT_EQ(ReadBytes(existing), "keep\r\n");  // replaced only by a whole result
    EXPECT_EQ(Questions(), (Lines{existing + "|Файл уже существует. Переписать?",
                                  existing + "|Файл уже существует. Переписать?"}));
}

TEST_F(FileChoice, ADirectoryOrALinkIsNoResultAndGetsNoOverwriteQuestion) {
    // Both names have the right extension and already exist, so a check for existence alone would
    // lead to the overwrite question.
    fs::create_directories(dir + "/report/d.txt");
    WriteBytes(dir + "/outside.txt", "keep\r\n");
    fs::create_symlink(dir + "/outside.txt", dir + "/report/l.txt");
    backend.dialogPaths = {dir + "/report/d.txt", dir + "/report/l.txt"};
    EXPECT_FALSE(ChooseResultFile("txt", path));
    EXPECT_EQ(Memo().back(), "Не могу создать файл  (" + dir + "/report/d.txt)");
    EXPECT_FALSE(ChooseResultFile("txt", path));
    EXPECT_EQ(Memo().back(), "Файл " + dir + "/report/l.txt является ссылкой. Запись через ссылку не выполняется");
    // With no answers queued, a question would be answered cancel and the file refused all the
    // same. Only this empty record shows that none was asked.
    EXPECT_TRUE(backend.questions.empty());
    EXPECT_TRUE(fs::is_directory(dir + "/report/d.txt"));
    // The link's target must be untouched, as writing through the link would change a file outside
    // report.
    EXPECT_EQ(ReadBytes(dir + "/outside.txt"), "keep\r\n");
}

TEST_F(FileChoice, CommonFileResultMayNotHaveAPartialName) {
    const std::string refusal = "Выбран частный файл num.tov. Результирующий файл данное имя иметь не может!";
    struct Case {
        std::string chosen;
        // The answers each name needs before it gets as far as the check for partial names;
        // NUM.TOV needs none.
        std::deque<int> answers;
    } cases[] = {
        {dir + "/BD_TOVAR/NUM.TOV", {}},
        {dir + "/BD_TOVAR/numbers", {tk::IdYes}},  // no extension: the name after the separator
        {dir + "/BD_TOVAR/num1.txt", {tk::IdYes}},  // becomes num1.tov only on replacing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        backend.memo.clear();
        backend.dialogPaths = {c.chosen};
        backend.answers = c.answers;
        EXPECT_FALSE(ChooseResultFile("tov", path));
        // Lines about the chosen file and its extension may come earlier, so only the last one is
        // compared.
        EXPECT_EQ(Memo().back(), refusal);
    }
    EXPECT_TRUE(fs::is_empty(dir + "/BD_TOVAR"));

    // A text report may have such a name.
    backend.dialogPaths = {dir + "/report/num.txt"};
    EXPECT_TRUE(ChooseResultFile("txt", path));
}

TEST_F(FileChoice, TovTargetNameChecks) {
    backend.dialogPaths = {dir + "/BD_TOVAR/a.txt", dir + "/BD_TOVAR/" + std::string(29, 'b') + ".tov",
                           dir + "/BD_TOVAR/base"};
    // One answer is enough: the wrong extension and the 29-character name are refused without a
    // question, which leaves it for the name with no extension.
    backend.answers = {tk::IdYes};
    EXPECT_FALSE(ChooseTovName(path));
    EXPECT_EQ(Memo().back(), "Ошибка в имени файла");
    EXPECT_FALSE(ChooseTovName(path));
    EXPECT_EQ(Memo().back(), "Ошибка в имени файла");

    EXPECT_TRUE(ChooseTovName(path));
    EXPECT_EQ(std::string(path), dir + "/BD_TOVAR/base.tov");
    EXPECT_EQ(Questions(), Lines{dir + "/BD_TOVAR/base|Нет расширения файла. Добавить?"});
    EXPECT_TRUE(fs::is_empty(dir + "/BD_TOVAR"));  // a name only: nothing is created before the save
}

TEST_F(FileChoice, CreateOutputFileFailureTellsTheUser) {
    // CreateOutputFile does not make directories, so a missing one is enough for a failure.
    const std::string bad = dir + "/no_such_dir/a.txt";
    EXPECT_EQ(CreateOutputFile(bad.c_str()), nullptr);
    EXPECT_EQ(backend.messages, Lines{W("Не могу создать файл \r(") + bad + ")"});
}

TEST(CloseFile, ReportsDataThatCouldNotBeWritten) {
    // Nothing open counts as closed without error.
    std::FILE* none = nullptr;
    EXPECT_TRUE(CloseFile(none));

    // This device can be opened, but writes to it fail for lack of space. The short text waits in
    // the stream's buffer, so the error first shows when closing flushes it; a caller that ignored
    // the result of CloseFile would take a lost file for a written one.
    std::FILE* f = std::fopen("/dev/full", "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("buffered, written only at closing", f);
    EXPECT_FALSE(CloseFile(f));
    // The pointer is cleared after a failure too, because fclose ends the stream either way and a
    // second close would be undefined.
    EXPECT_EQ(f, nullptr);
}

// The tests below pass full paths, so no back-end or work directory is set.
class OsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch.path.string();
    }
    const ScratchDir scratch{"bdtovar-textio-os"};
    std::string dir;
};

TEST_F(OsFiles, JoinDirNoCaseFindsTheExistingDirectory) {
    EXPECT_EQ(JoinDirNoCase(dir, "bd_tovar"), dir + "/bd_tovar");  // none yet: as asked
    fs::create_directory(dir + "/BD_TOVAR");
    fs::create_directory(dir + "/Log");
    // Differs from report only in letter case but is a regular file, so the search must pass over
    // it and return the name as asked.
    WriteBytes(dir + "/REPORT", "a file, not a directory");
    fs::create_directory(dir + "/ОТЧЁТ");
    EXPECT_EQ(JoinDirNoCase(dir, "bd_tovar"), dir + "/BD_TOVAR");
    EXPECT_EQ(JoinDirNoCase(dir, "BD_TOVAR"), dir + "/BD_TOVAR");
    EXPECT_EQ(JoinDirNoCase(dir, "log"), dir + "/Log");
    EXPECT_EQ(JoinDirNoCase(dir, "report"), dir + "/report");
    // The name comes in as Windows-1251 while the disk holds UTF-8. The match must ignore case for
    // Cyrillic letters as well, and the answer is Windows-1251 again.
    EXPECT_EQ(JoinDirNoCase(dir, W("отчёт").c_str()), dir + "/" + W("ОТЧЁТ"));
    fs::create_directory(dir + "/bd_tovar");
    EXPECT_EQ(JoinDirNoCase(dir, "bd_tovar"), dir + "/bd_tovar");  // the exact name first
    // A directory that already ends in a separator must not get a second one.
    EXPECT_EQ(JoinDirNoCase("/", "tmp"), "/tmp");
    EXPECT_EQ(JoinDirNoCase(dir + "/", "log"), dir + "/Log");
}

TEST_F(OsFiles, Windows1251PathsReachTheSystemAsUtf8) {
    // The helpers get the path in Windows-1251, while std::filesystem below looks for the UTF-8
    // name, so finding the file there proves the conversion.
    const std::string name = dir + "/" + W("отчёт.txt");
    AtomicFile out;
    ASSERT_TRUE(out.Begin(name.c_str()));
    ASSERT_TRUE(out.Finish());
    ASSERT_TRUE(out.Replace());
    EXPECT_TRUE(fs::exists(dir + "/отчёт.txt"));
    EXPECT_TRUE(PathExists(name.c_str()));
    std::FILE* f = OpenRegularFile(name.c_str());
    ASSERT_NE(f, nullptr);
    std::fclose(f);

    // 0x98 stands for no character: never a file of some other name.
    const std::string unassigned = dir + "/a\x98.txt";
    EXPECT_FALSE(out.Begin(unassigned.c_str()));
    EXPECT_EQ(CreateRegularFile(unassigned.c_str()), nullptr);
    EXPECT_EQ(OpenRegularFile(unassigned.c_str()), nullptr);
    // With the one good file gone the directory must be empty: the refused name left no temporary
    // file behind either.
    fs::remove(dir + "/отчёт.txt");
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(OsFiles, ADirectoryIsNoFileToReadOrWriteInPlace) {
    fs::create_directory(dir + "/a.tov");
    // On Linux fopen for reading succeeds on a directory and only the reads fail, so the helper
    // has to refuse it itself.
    EXPECT_EQ(OpenRegularFile((dir + "/a.tov").c_str()), nullptr);
    EXPECT_EQ(CreateRegularFile((dir + "/a.tov").c_str()), nullptr);
}

TEST_F(OsFiles, TheTraceFileIsNeverWrittenThroughALinkOrIntoAFifo) {
    WriteBytes(dir + "/target", "keep");
    fs::create_symlink(dir + "/target", dir + "/link.log");
    // Opening a fifo for writing normally waits for a reader, so a plain open would hang the test
    // rather than fail it.
    ASSERT_EQ(mkfifo((dir + "/fifo.log").c_str(), 0600), 0);
    EXPECT_EQ(CreateRegularFile((dir + "/link.log").c_str()), nullptr);
    EXPECT_EQ(CreateRegularFile((dir + "/fifo.log").c_str()), nullptr);  // at once, with no reader
    // An ordinary open for writing would have emptied the target through the link, even with
    // nothing written.
    EXPECT_EQ(ReadBytes(dir + "/target"), "keep");
}

}  // namespace
