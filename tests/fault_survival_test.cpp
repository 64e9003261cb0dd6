// No operation that writes a file loses data, or reports success, when the
// file system fails under it. Each writing operation runs through
// bdtovar-run (so the real program, its files and its messages) while
//  - a file-size limit (RLIMIT_FSIZE, SIGXFSZ ignored) cuts its output at
//    several points: at the first byte, at a stdio buffer's edge, in the
//    middle, and at the last byte, which only the close can report;
//  - its target directory is read-only (as root, where permission bits stop
//    nothing, the directory is made immutable instead);
// and afterwards the operation said it failed, named the file, and left its
// input and the `bak` copy byte for byte as they must be. The same scenario
// without a fault must succeed, so that no case passes by failing early.
// Also: a check whose input is truncated or deleted while it reads it, a
// read-only directory of bd.log, and a scanner device that vanishes while
// the main window polls it.

#include <fcntl.h>
#include <linux/fs.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/record_line.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace fs = std::filesystem;

namespace {

// ---- Fixtures ------------------------------------------------------------------------

constexpr unsigned RecordCount = 300;  // 24000 bytes: several stdio buffers

std::string Digits(unsigned value, unsigned width) {
    std::string text = std::to_string(value);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

// Record n (from 1) of the common file, without its line end; every seventh
// is marked deleted when `withDeleted`.
std::string NumberedRecord(unsigned n, bool withDeleted) {
    const char status = withDeleted && n % 7 == 0 ? '0' : '7';
    return RecordLine(status, "46" + Digits(n, 11), Digits(n, 8), W("Товар номер ") + std::to_string(n),
                      Digits(n * 10, 10) + Digits(n % 17, 2) + "1200");
}

std::string CommonFile(bool withDeleted) {
    std::string bytes;
    for (unsigned n = 1; n <= RecordCount; ++n) bytes += NumberedRecord(n, withDeleted) + "\r\n";
    return bytes;
}

// The five partial files of CommonFile(false): columns of each record line.
std::vector<Fixture> PartialFiles(const std::string& dir) {
    struct Column {
        const char* file;
        size_t offset, width;
    };
    const Column columns[] = {{"num.tov", 0, 1}, {"sh.tov", 1, 13}, {"kod.tov", 14, 8},
                              {"name.tov", 22, 40}, {"opt.tov", 62, 16}};
    std::vector<Fixture> files;
    for (const Column& c : columns) {
        std::string bytes;
        for (unsigned n = 1; n <= RecordCount; ++n)
            bytes += NumberedRecord(n, false).substr(c.offset, c.width) + "\r\n";
        files.push_back({dir + c.file, bytes});
    }
    return files;
}

// An 'SPR' catalogue of RecordCount products.
std::string Catalogue() {
    std::string bytes = "*1;" + W("НДС") + ";1,1\r\n";
    for (unsigned n = 1; n <= RecordCount; ++n)
        bytes += std::to_string(n) + ";46" + Digits(n, 11) + ";" + W("Товар ") + std::to_string(n) +
                 ";x;" + std::to_string(n) + ".50;x;x;x;" + std::to_string(n % 17) + ";x;1;f;g;h;i;j;k;l\r\n";
    return bytes;
}

const std::string OldBackup = "an older backup\r\n";

// ---- Running and looking at the output ------------------------------------------------

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HasLineStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

bool HasLineContaining(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A directory the program cannot create files in: mode 0555, and for root,
// whom modes do not stop, the immutable attribute. Writable again (and
// removed) at the end of the test.
class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(const std::vector<Fixture>& files) : dir_("bdtovar-ro"), path_(dir_.path) {
        for (const Fixture& f : files) WriteBytes(path_ / f.path, f.bytes);
        ok_ = chmod(path_.c_str(), 0555) == 0 && (geteuid() != 0 || SetImmutable(true));
    }
    // Writable again before the scratch directory is removed.
    ~ReadOnlyDirectory() {
        if (geteuid() == 0) SetImmutable(false);
        chmod(path_.c_str(), 0755);
    }
    // False when the file system refused to make the directory read-only.
    bool ok() const { return ok_; }
    const fs::path& path() const { return path_; }

private:
    bool SetImmutable(bool on) {
        const int fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return done;
    }
    ScratchDir dir_;
    fs::path path_;
    bool ok_ = false;
};

// ---- The writing operations -----------------------------------------------------------

struct WritingOperation {
    const char* what;
    // The user's part. "$D" stands for the directory the operation writes
    // into: `targetDir` in the work directory, or a read-only one.
    std::string scenario;
    std::string targetDir;
    std::vector<Fixture> targetFiles;  // in the target directory (relative to it)
    std::vector<Fixture> otherFiles;   // in the work directory
    std::string startLine;             // the main window's line for the operation
    std::vector<std::string> written;  // the files it writes, in $D
    std::vector<std::string> successLines;  // line starts that only a success shows
    std::string backupFile;            // the bak copy in $D, when the operation keeps one
};

std::vector<WritingOperation> WritingOperations() {
    const std::string clean = CommonFile(false);
    const std::string withDeleted = CommonFile(true);
    const std::string edit =
        "group 2\nitem 3\ntype 5\npress edit\nopen $D/goods.tov\nfield price 99,90\npress save\nyes\n";
    const std::string add =
        "group 2\nitem 1\npress execute\nopen $D/goods.tov\nfield name Чай\nfield price 12,50\n"
        "field code 999\nfield barcode 4607001234567\npress save\nyes\n";
    return {
        {"purge of deleted records",
         "group 1\nitem 4\npress execute\nopen $D/goods.tov\nyes\n", "bd_tovar",
         {{"goods.tov", withDeleted}, {"goods.bak", OldBackup}}, {},
         "Проверка наличия удаленных записей", {"goods.tov"},
         {"Удаление записей произведено успешно", "Выполнение закончено успешно"}, "goods.bak"},
        {"save after edit", edit, "bd_tovar",
         {{"goods.tov", clean}, {"goods.bak", OldBackup}}, {},
         "Редактирование записи по коду", {"goods.tov"},
         {"Cохранено записей", "Выполнение успешно закончено"}, "goods.bak"},
        {"save after add", add, "bd_tovar",
         {{"goods.tov", clean}, {"goods.bak", OldBackup}}, {},
         "Добавление товара", {"goods.tov"},
         {"Cохранено записей", "Выполнение успешно закончено"}, "goods.bak"},
        {"split", "group 3\nitem 1\npress execute\nopen $D/goods.tov\nyes\n", "bd_tovar",
         {{"goods.tov", clean}}, {},
         "Преобразование общего файла 'TOV' в 5 файлов 'TOV' ",
         {"num.tov", "sh.tov", "kod.tov", "name.tov", "opt.tov"},
         {"Создание 5 файлов 'TOV' выполнено успешно"}, ""},
        {"merge", "group 3\nitem 2\npress execute\nopen $D/all.tov\n", "out",
         {}, PartialFiles("bd_tovar/"),
         "Преобразование 5 файлов 'TOV' в общий файл 'TOV'", {"all.tov"},
         {"Формирование единого файла успешно завершено"}, ""},
        {"'SPR' import", "group 3\nitem 3\npress execute\nopen $D/cat.spr\n", "bd_tovar",
         {{"cat.spr", Catalogue()}}, {},
         "Преобразование форматов файла 'SPR' в общий файл 'TOV'", {"cat.tov"},
         {"Преобразование успешно завершено"}, ""},
        {"text report",
         "group 2\nitem 5\ntype \"\"\npress execute\nopen bd_tovar/goods.tov\nopen $D/r.txt\n", "report",
         {}, {{"bd_tovar/goods.tov", clean}},
         "Отчет в текстовом виде", {"r.txt"}, {"Завершено успешно"}, ""},
    };
}

// The fixtures of an operation whose target directory is in the work directory.
std::vector<Fixture> InWorkDirectory(const WritingOperation& op) {
    std::vector<Fixture> files = op.otherFiles;
    files.push_back({op.targetDir + "/", ""});
    for (const Fixture& f : op.targetFiles) files.push_back({op.targetDir + "/" + f.path, f.bytes});
    return files;
}

std::vector<std::string> OperationLines(const ScenarioResult& r, const std::string& startLine) {
    return LinesFrom(r, startLine);
}

// What a failed run must show: no success line, the main window's failure
// line, and the named file.
void ExpectReportedFailure(const std::vector<std::string>& lines, const WritingOperation& op,
                           const std::vector<std::string>& namedOneOf, const std::string& output) {
    for (const std::string& success : op.successLines)
        EXPECT_FALSE(HasLineStarting(lines, success)) << success << "\n" << output;
    EXPECT_TRUE(HasLine(lines, "Операция не выполнена")) << output;
    EXPECT_TRUE(std::any_of(namedOneOf.begin(), namedOneOf.end(),
                            [&](const std::string& f) { return HasLineContaining(lines, f); }))
        << "no line names the failing file\n" << output;
}

// The files of a fault-free run of the operation, by name in $D.
struct GoodRun {
    std::vector<std::pair<std::string, std::string>> written;
};

GoodRun RunWithoutFault(const WritingOperation& op) {
    const ScenarioResult r = RunScenario(Replaced(op.scenario, "$D", op.targetDir), InWorkDirectory(op));
    EXPECT_EQ(r.status, 0) << r.Output() << r.errors;
    const std::vector<std::string> lines = OperationLines(r, op.startLine);
    for (const std::string& success : op.successLines)
        EXPECT_TRUE(HasLineStarting(lines, success)) << "without a fault: " << success << "\n" << r.Output();
    GoodRun good;
    for (const std::string& file : op.written) {
        good.written.emplace_back(file, r.Read(op.targetDir + "/" + file));
        EXPECT_FALSE(good.written.back().second.empty()) << file << "\n" << r.Output();
    }
    return good;
}

// After a failed run: every fixture as it was (the bak copy included), no
// file the operation writes that was not there before, nothing else in $D.
void ExpectTargetAsBefore(const ScenarioResult& r, const WritingOperation& op) {
    for (const Fixture& f : op.otherFiles) EXPECT_EQ(r.Read(f.path), f.bytes) << f.path;
    std::set<std::string> expected;
    for (const Fixture& f : op.targetFiles) {
        EXPECT_EQ(r.Read(op.targetDir + "/" + f.path), f.bytes) << f.path;
        expected.insert(f.path);
    }
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(fs::path(r.dir) / op.targetDir))
        found.insert(entry.path().filename().string());
    EXPECT_EQ(found, expected);
}

TEST(FaultSurvival, AFileSizeLimitCutsEveryWritingOperationWithoutLoss) {
    for (const WritingOperation& op : WritingOperations()) {
        SCOPED_TRACE(op.what);
        const GoodRun good = RunWithoutFault(op);
        size_t largest = 0;
        for (const auto& [file, bytes] : good.written) largest = std::max(largest, bytes.size());
        ASSERT_GT(largest, 8192u);

        for (const long cut : {1L, 4096L, static_cast<long>(largest / 2), static_cast<long>(largest - 1)}) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            const ScenarioResult r = RunScenario(Replaced(op.scenario, "$D", op.targetDir), InWorkDirectory(op),
                                                 ScenarioOptions{.fileSizeLimit = cut});
            ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
            const std::vector<std::string> lines = OperationLines(r, op.startLine);

            // The files that did not fit are the ones the log may name.
            std::vector<std::string> cutFiles;
            for (const auto& [file, bytes] : good.written)
                if (bytes.size() > static_cast<size_t>(cut)) cutFiles.push_back(op.targetDir + "/" + file);
            ExpectReportedFailure(lines, op, cutFiles, r.Output());

            // Every file the operation writes is as it was before the run
            // (or still absent), and no partial or temporary file is left.
            ExpectTargetAsBefore(r, op);
        }
    }
}

TEST(FaultSurvival, AReadOnlyTargetDirectoryFailsEveryWritingOperationWithoutLoss) {
    for (const WritingOperation& op : WritingOperations()) {
        SCOPED_TRACE(op.what);
        ReadOnlyDirectory target(op.targetFiles);
        if (!target.ok()) GTEST_SKIP() << "this file system cannot make a directory read-only";
        const std::string dir = target.path().string();
        std::vector<Fixture> files = op.otherFiles;
        files.push_back({"report/", ""});
        files.push_back({"log/", ""});
        const ScenarioResult r =
            RunScenario(Replaced(op.scenario, "$D", dir), files);
        ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
        const std::vector<std::string> lines = OperationLines(r, op.startLine);

        // The file that cannot be created is named.
        std::vector<std::string> named;
        for (const std::string& file : op.written) named.push_back(dir + "/" + file);
        ExpectReportedFailure(lines, op, named, r.Output());
        // The trace file, which this fault does not touch, says the same.
        const std::string trace = U(r.Read("log/bd.log"));
        EXPECT_NE(trace.find("Операция не выполнена"), std::string::npos) << trace;
        EXPECT_TRUE(std::any_of(named.begin(), named.end(),
                                [&](const std::string& f) { return trace.find(f) != std::string::npos; }))
            << trace;

        for (const Fixture& f : op.otherFiles) EXPECT_EQ(r.Read(f.path), f.bytes) << f.path;
        for (const Fixture& f : op.targetFiles) EXPECT_EQ(ReadBytes(target.path() / f.path), f.bytes) << f.path;
        for (const std::string& file : op.written) {
            const bool wasThere = std::any_of(op.targetFiles.begin(), op.targetFiles.end(),
                                              [&](const Fixture& f) { return f.path == file; });
            if (!wasThere) {
                EXPECT_FALSE(fs::exists(target.path() / file)) << file;
            }
        }
    }
}

// ---- A child run that the test can act on while it runs -------------------------------

// Runs bdtovar-run on `scenario` (which gives its own workdir), calls
// `meanwhile` with the child's pid once a line of its output starts with
// `trigger`, and collects the output. Gives the exit status.
int RunAndActOnLine(const std::string& scenarioPath, const std::string& trigger,
                    const std::function<void(pid_t)>& meanwhile, std::vector<std::string>& lines) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        alarm(60);
        execl(BDTOVAR_RUN, BDTOVAR_RUN, scenarioPath.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    FILE* out = fdopen(ends[0], "r");
    bool acted = false;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, out)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(line);
        if (!acted && line.rfind(trigger, 0) == 0) {
            acted = true;
            meanwhile(pid);
        }
    }
    std::fclose(out);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Quoted(const std::string& path) {
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The kernel's read position of the child's open descriptor of `file`.
long ReadPosition(pid_t pid, const fs::path& file) {
    const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fds, error)) {
        std::error_code linkError;
        const fs::path target = fs::read_symlink(entry.path(), linkError);
        if (linkError || target.filename() != file.filename()) continue;
        std::ifstream info("/proc/" + std::to_string(pid) + "/fdinfo/" + entry.path().filename().string());
        std::string key;
        long pos = -1;
        while (info >> key)
            if (key == "pos:" && info >> pos) return pos;
    }
    return -1;
}

// A common file whose every record has a bad status, so that the check
// writes a line per record: once the test stops reading them, the pipe fills
// and the check waits, a few thousand records into a file of 20000, until
// the test has done its part.
std::string LargeFaultyFile() {
    std::string bytes;
    for (unsigned n = 1; n <= 20000; ++n) bytes += 'X' + NumberedRecord(n % 9000 + 1, false).substr(1) + "\r\n";
    return bytes;
}

TEST(FaultSurvival, ACheckWhoseInputIsCutOrDeletedWhileItReadsEndsSoundly) {
    struct Case {
        const char* what;
        bool truncate;  // else the file is deleted
    };
    for (const Case c : {Case{"truncated in the middle of a line", true}, Case{"deleted", false}}) {
        SCOPED_TRACE(c.what);
        ScratchDir scratch("bdtovar-fault");
        const fs::path input = scratch.path / "bd_tovar" / "goods.tov";
        const std::string bytes = LargeFaultyFile();
        WriteBytes(input, bytes);
        WriteBytes(scratch.path / "scenario",
                  "workdir " + Quoted(scratch.path.string()) +
                      "\ngroup 1\nitem 1\npress execute\nopen bd_tovar/goods.tov\n");
        long cutAt = -1;
        std::vector<std::string> lines;
        const int status = RunAndActOnLine(
            (scratch.path / "scenario").string(), "Запись 500, позиция 1.", [&](pid_t pid) {
                kill(pid, SIGSTOP);
                if (c.truncate) {
                    // Past what the check has buffered, inside a line.
                    cutAt = ReadPosition(pid, input) + 37;
                    if (cutAt % 80 == 0) ++cutAt;
                    if (cutAt > 37 && cutAt < static_cast<long>(bytes.size())) truncate(input.c_str(), cutAt);
                } else {
                    fs::remove(input);
                }
                kill(pid, SIGCONT);
            },
            lines);
        std::string output;
        for (const std::string& line : lines) output += line + "\n";
        ASSERT_EQ(status, 0) << output;
        ASSERT_TRUE(HasLineStarting(lines, "Запись 500, позиция 1.")) << output;
        EXPECT_TRUE(HasLine(lines, "Операция не выполнена")) << output;
        if (c.truncate) {
            ASSERT_GT(cutAt, 37) << output;
            ASSERT_LT(cutAt, static_cast<long>(bytes.size()));
            // The cut line is reported by its number, as the last line read.
            const unsigned cutLine = static_cast<unsigned>(cutAt / 80) + 1;
            EXPECT_TRUE(HasLine(lines, "Ошибка в файле в строке " + std::to_string(cutLine))) << output;
            EXPECT_TRUE(HasLine(lines, "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)")) << output;
            EXPECT_FALSE(HasLineStarting(lines, "Запись " + std::to_string(cutLine + 1) + ",")) << output;
        } else {
            // A deleted file stays readable through the open handle: the
            // check reads it to its end, every line of it.
            EXPECT_TRUE(HasLineStarting(lines, "Запись 20000, позиция 1.")) << output;
            EXPECT_TRUE(HasLine(lines, "В файле проверено записей 20000")) << output;
        }
    }
}

TEST(FaultSurvival, AReadOnlyLogDirectoryCostsOnlyTheTraceFile) {
    ScratchDir scratch("bdtovar-fault");
    const std::string bytes = CommonFile(false);
    WriteBytes(scratch.path / "bd_tovar" / "goods.tov", bytes);
    fs::create_directories(scratch.path / "log");
    {
        ReadOnlyDirectory probe({});
        if (!probe.ok()) GTEST_SKIP() << "this file system cannot make a directory read-only";
    }
    // The log directory itself made read-only, the same way.
    chmod((scratch.path / "log").c_str(), 0555);
    int fd = -1, flags = 0;
    if (geteuid() == 0) {
        fd = open((scratch.path / "log").c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ioctl(fd, FS_IOC_GETFLAGS, &flags), 0);
        const int immutable = flags | FS_IMMUTABLE_FL;
        ASSERT_EQ(ioctl(fd, FS_IOC_SETFLAGS, &immutable), 0);
    }
    WriteBytes(scratch.path / "scenario", "workdir " + Quoted(scratch.path.string()) +
                                             "\ngroup 1\nitem 1\npress execute\nopen bd_tovar/goods.tov\n");
    std::vector<std::string> lines;
    const int status = RunAndActOnLine((scratch.path / "scenario").string(), "", [](pid_t) {}, lines);
    if (fd >= 0) {
        ioctl(fd, FS_IOC_SETFLAGS, &flags);
        close(fd);
    }
    chmod((scratch.path / "log").c_str(), 0755);
    std::string output;
    for (const std::string& line : lines) output += line + "\n";
    EXPECT_EQ(status, 0) << output;
    EXPECT_FALSE(fs::exists(scratch.path / "log" / "bd.log"));
    EXPECT_TRUE(HasLine(lines, "Нет регистрации трассировки в файл - нет каталога:")) << output;
    EXPECT_TRUE(HasLine(lines, "Успешно")) << output;
    EXPECT_FALSE(HasLine(lines, "Операция не выполнена")) << output;
    EXPECT_TRUE(HasLine(lines, "[exit]")) << output;
    EXPECT_EQ(ReadBytes(scratch.path / "bd_tovar" / "goods.tov"), bytes);
}

TEST(FaultSurvival, AScannerThatVanishesWhilePolledLeavesTheProgramWorking) {
    int master = -1, slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    close(slave);  // the program opens the slave side by its name
    // The program must not inherit the master side: it would keep the
    // device alive after the test closes its own.
    ASSERT_EQ(fcntl(master, F_SETFD, FD_CLOEXEC), 0);
    ScratchDir scratch("bdtovar-fault");
    WriteBytes(scratch.path / "ports.cfg", std::string(name) + "\n");
    WriteBytes(scratch.path / "bd_tovar" / "goods.tov", CommonFile(false));
    // Lookup by barcode polls the scanner; a pause lets the polling run with
    // the device gone, then a lookup by number still works and Exit ends it.
    // The device goes when the first layout line arrives, before the pause:
    // with the device there its 50 polls take seconds (each waits for a read
    // time-out), so the close comes well within them, and the port message
    // between the two looks shows that the polling met it.
    WriteBytes(scratch.path / "scenario",
              "workdir " + Quoted(scratch.path.string()) +
                  "\ngroup 2\nitem 4\nport \"Com 1\"\nshow\nidle 50\nshow\ngroup 2\nitem 2\ntype 3\n"
                  "press view\nopen bd_tovar/goods.tov\npress finish\npress exit\n");
    std::vector<std::string> lines;
    const int status = RunAndActOnLine(
        (scratch.path / "scenario").string(), "[layout]",
        [&](pid_t) {
            close(master);  // the device goes away: reads now fail at once
            master = -1;
        },
        lines);
    if (master >= 0) close(master);
    std::string output;
    for (const std::string& line : lines) output += line + "\n";
    EXPECT_EQ(status, 0) << output;
    // The loss is told, by the polling or, when the close came after the
    // polling's pause, by the editor's own opening of the port; never in a
    // flood. Which of the two depends on how fast the test sees the first
    // look, so both are accepted.
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.rfind("[layout]", 0) == 0; });
    const auto told = std::count(first, lines.end(), "[message] Ошибка инициализации порта");
    EXPECT_GE(told, 1) << output;
    EXPECT_LE(told, 2) << output;
    EXPECT_TRUE(HasLineStarting(lines, "[editor View] number=3 ")) << output;
    EXPECT_EQ(lines.empty() ? "" : lines.back(), "[exit]") << output;
}

}  // namespace
