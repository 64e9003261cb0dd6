// A result file that cannot be written in full (a full disk, a file size
// limit) must not end a conversion or the report with its success lines:
// each reports the file, ends as failed and leaves its input as it was.
// Tested for real: bdtovar-run runs with a small RLIMIT_FSIZE and SIGXFSZ
// ignored, so that writes past the limit fail with EFBIG.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// RunScenario with every file the runner writes limited to `limit` bytes.
// The fixtures are written by this process, without the limit; the
// runner's own output stays well below it.
ScenarioResult RunWithFileSizeLimit(const std::string& scenario, const std::vector<Fixture>& files,
                                    rlim_t limit) {
    std::string pattern = (fs::temp_directory_path() / "bdtovar-fsize-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    const fs::path root = pattern, work = root / "work";
    fs::create_directories(work);
    ScenarioResult r;
    r.dir = work.string();
    r.cleanup = std::shared_ptr<void>(nullptr, [root](void*) {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    });
    for (const Fixture& f : files) {
        fs::create_directories((work / f.path).parent_path());
        std::ofstream(work / f.path, std::ios::binary) << f.bytes;
    }
    std::ofstream(root / "scenario.txt", std::ios::binary) << "workdir \"" << r.dir << "\"\n" << scenario;

    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (!freopen((root / "stdout.txt").c_str(), "wb", stdout) ||
            !freopen((root / "stderr.txt").c_str(), "wb", stderr))
            _exit(127);
        const rlimit fileSize{limit, limit};
        std::signal(SIGXFSZ, SIG_IGN);  // kept across exec: a long write fails instead
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) _exit(127);
        alarm(60);
        execl(BDTOVAR_RUN, BDTOVAR_RUN, (root / "scenario.txt").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0) {
    }
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    std::istringstream out(ReadAll(root / "stdout.txt"));
    for (std::string line; std::getline(out, line);) r.lines.push_back(line);
    r.errors = ReadAll(root / "stderr.txt");
    return r;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

constexpr rlim_t Limit = 16384;

struct FailureCase {
    const char* what;
    std::string scenario;
    std::vector<Fixture> files;
    std::string startLine;
    std::string failedFile;               // as the failure line names it
    std::vector<std::string> successLines;  // none of them may appear
};

}  // namespace

TEST(WriteFailure, NoSuccessOverAShortResultFile) {
    // 1000 records: every result is several times the limit. 206 records
    // make a merged file just over it, written in full by the loop and cut
    // only when the buffered tail is written at the close.
    const std::vector<std::string> records = GeneratedRecords(1000);
    const std::vector<std::string> few(records.begin(), records.begin() + 206);
    const std::string common = Lines(records);
    std::vector<Fixture> partial = PartialFixtures("bd_tovar/", SplitOf(records));
    std::vector<Fixture> fewPartial = PartialFixtures("bd_tovar/", SplitOf(few));
    std::string catalogue = GeneratedCatalogue(1000);
    const std::string split = "Преобразование общего файла 'TOV' в 5 файлов 'TOV' ";
    const std::string merge = "Преобразование 5 файлов 'TOV' в общий файл 'TOV'";
    const std::string import = "Преобразование форматов файла 'SPR' в общий файл 'TOV'";
    const std::string report = "Отчет в текстовом виде";

    const std::vector<FailureCase> cases = {
        {"split", "group 3\nitem 1\npress execute\nopen bd_tovar/goods.tov\nyes\n",
         {{"bd_tovar/goods.tov", common}}, split, "bd_tovar/name.tov",
         {"Создание 5 файлов 'TOV' выполнено успешно", "Обработано записей 1000"}},
        {"merge", "group 3\nitem 2\npress execute\nopen bd_tovar/all.tov\n", partial, merge,
         "bd_tovar/all.tov", {"Формирование единого файла успешно завершено"}},
        {"merge whose last buffered lines fail at the close",
         "group 3\nitem 2\npress execute\nopen bd_tovar/all.tov\n", fewPartial, merge,
         "bd_tovar/all.tov", {"Формирование единого файла успешно завершено"}},
        {"import", "group 3\nitem 3\npress execute\nopen bd_tovar/cat.spr\n",
         {{"bd_tovar/cat.spr", catalogue}}, import, "bd_tovar/cat.tov",
         {"Преобразование успешно завершено", "Проверка файла завершена:"}},
        {"report", "group 2\nitem 5\ntype \"\"\npress execute\nopen bd_tovar/goods.tov\nopen report/r.txt\n",
         {{"bd_tovar/goods.tov", common}, {"report/", ""}}, report, "report/r.txt",
         {"Завершено успешно", "Из файла считано 1000 зап."}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ScenarioResult r = RunWithFileSizeLimit(c.scenario, c.files, Limit);
        ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
        const std::vector<std::string> log = OperationOutput(r, c.startLine);
        EXPECT_TRUE(Contains(log, "Ошибка записи в файл  (" + c.failedFile + ")")) << r.Output();
        EXPECT_TRUE(Contains(log, "[message] Ошибка записи в файл \\r(" + c.failedFile + ")"));
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), "Операция не выполнена");
        for (const std::string& success : c.successLines) EXPECT_FALSE(Contains(log, success)) << success;
        // The failure is reported once, and nothing is logged after it but
        // the operation's failure.
        EXPECT_EQ(std::count(log.begin(), log.end(), "[message] Ошибка записи в файл \\r(" + c.failedFile + ")"), 1);
        EXPECT_EQ(log[log.size() - 2], "[message] Ошибка записи в файл \\r(" + c.failedFile + ")");
        EXPECT_EQ(r.Read(c.failedFile).size(), Limit);
        for (const Fixture& f : c.files) EXPECT_TRUE(r.Read(f.path) == f.bytes) << f.path;
    }
}
