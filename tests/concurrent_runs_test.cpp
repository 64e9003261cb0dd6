// Two copies of the program on one file at once. The first run is held for
// five seconds by strace as it syncs its new file (its lock taken, its work
// not yet in place); the second runs in full meanwhile and must be refused
// at once, so that neither reports a success whose work the other then
// undoes, and no record is lost from disk.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/convert_fixtures.h"
#include "tests/test_backend.h"
#include "tests/test_files.h"

namespace fs = std::filesystem;

namespace {

// One run of bdtovar-run in `dir`, started through `wrapper`; its output is
// read line by line.
class RunnerRun {
public:
    RunnerRun(const fs::path& dir, const std::string& name, const std::string& scenario,
        std::vector<std::string> wrapper = {}) {
        const fs::path file = dir.parent_path() / (name + ".scenario");
        WriteBytes(file, "workdir \"" + dir.string() + "\"\n" + scenario);
        wrapper.insert(wrapper.end(), {BDTOVAR_RUN, file.string()});
        std::vector<char*> argv;
        for (std::string& a : wrapper) argv.push_back(a.data());
        argv.push_back(nullptr);
        int ends[2];
        if (pipe(ends) != 0) return;
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(ends[1], STDOUT_FILENO);
            close(ends[0]);
            alarm(60);  // a hang guard only
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(ends[1]);
        out_ = fdopen(ends[0], "r");
    }
    ~RunnerRun() { Finish(); }

    // Reads lines until one starts with `prefix`; false at the end of the output.
    bool WaitFor(const std::string& prefix) {
        char buffer[4096];
        while (out_ && std::fgets(buffer, sizeof buffer, out_)) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n') line.pop_back();
            lines.push_back(line);
            if (line.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }
    // Reads the rest and gives the exit status.
    int Finish() {
        if (pid_ <= 0) return status_;
        WaitFor("\x01");
        if (out_) std::fclose(out_);
        out_ = nullptr;
        int wstatus = 0;
        while (waitpid(pid_, &wstatus, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        status_ = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
        return status_;
    }
    bool Has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::string Output() const {
        std::string all;
        for (const std::string& l : lines) all += l + "\n";
        return all;
    }
    std::vector<std::string> lines;

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    int status_ = -1;
};

// Holds the run for five seconds as it syncs its first new file.
std::vector<std::string> HeldAtTheSync() {
    return {"env", "ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-qq", "-o", "/dev/null",
            "-e", "trace=fsync", "-e", "inject=fsync:delay_enter=5000000:when=1"};
}

struct Pair {
    const char* what;
    std::string first, firstHeldAt, firstSuccess;  // the held run: scenario, the line before its save, its success
    std::string second, secondSuccess;              // the run meanwhile (refused once it has chosen the file)
    std::string before;                             // bd_tovar/goods.tov before the two runs
    std::string tov, bak;                           // bd_tovar/goods.tov and .bak afterwards
};

std::vector<Pair> Pairs() {
    std::vector<std::string> records = GeneratedRecords(200), kept;
    for (const std::string& r : records)
        if (r[0] == '7') kept.push_back(r);
    const std::string original = Lines(records), purged = Lines(kept);
    std::vector<std::string> edited = records;
    edited[4] = records[4].substr(0, 62) + "0000009990" + records[4].substr(72);
    const std::string purge = "group 1\nitem 4\npress execute\nopen bd_tovar/goods.tov\nyes\n";
    const std::string edit =
        "group 2\nitem 2\ntype 5\npress edit\nopen bd_tovar/goods.tov\nfield price 99,90\npress save\nyes\n";
    const std::string split = "group 3\nitem 1\npress execute\nopen bd_tovar/goods.tov\nyes\n";
    // The second run ends at its choice of the file: it is refused there.
    const auto chosen = [](const std::string& scenario) {
        const std::string open = "open bd_tovar/goods.tov\n";
        return scenario.substr(0, scenario.find(open) + open.size());
    };
    const std::string purgeDone = "Выполнение закончено успешно", editDone = "Выполнение успешно закончено";
    const std::string splitDone = "Создание 5 файлов 'TOV' выполнено успешно";
    return {
        {"purge and purge", purge, "Подтверждено удаление", purgeDone, chosen(purge), purgeDone, original, purged, original},
        {"purge and edit", purge, "Подтверждено удаление", purgeDone, chosen(edit), editDone, original, purged, original},
        {"edit and purge", edit, "Сохранение файла", editDone, chosen(purge), purgeDone, original, Lines(edited), original},
        {"edit and edit", edit, "Сохранение файла", editDone, chosen(edit), editDone, original, Lines(edited), original},
        {"split and edit", split, "Подтверждено продолжение", splitDone, chosen(edit), editDone, original,
         original, "<missing>"},
    };
}

class ConcurrentRuns : public ::testing::TestWithParam<unsigned> {};

TEST_P(ConcurrentRuns, TheSecondRunOnAFileIsRefusedAndNoWorkIsLost) {
    if (std::system("strace -f -qq -o /dev/null -e trace=none true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace cannot trace here";
    const Pair p = Pairs()[GetParam()];
    SCOPED_TRACE(p.what);
    const ScratchDir root("bdtovar-concurrent");
    const fs::path dir = root / "work";
    WriteBytes(dir / "bd_tovar/goods.tov", p.before);
    WriteBytes(dir / "ports.cfg", "");
    fs::create_directories(dir / "log");

    RunnerRun first(dir, "first", p.first, HeldAtTheSync());
    ASSERT_TRUE(first.WaitFor(p.firstHeldAt)) << first.Output();
    RunnerRun second(dir, "second", p.second);
    EXPECT_EQ(second.Finish(), 0) << second.Output();
    EXPECT_EQ(first.Finish(), 0) << first.Output();

    EXPECT_TRUE(second.Has("Файл bd_tovar/goods.tov занят другой программой")) << second.Output();
    EXPECT_FALSE(second.Has(p.secondSuccess)) << second.Output();
    EXPECT_TRUE(second.Has("Операция не выполнена")) << second.Output();
    EXPECT_TRUE(first.Has(p.firstSuccess)) << first.Output();
    EXPECT_TRUE(ReadBytes(dir / "bd_tovar/goods.tov") == p.tov);
    const fs::path bak = dir / "bd_tovar/goods.bak";
    EXPECT_TRUE((fs::exists(bak) ? ReadBytes(bak) : "<missing>") == p.bak);
}

std::string PairName(const ::testing::TestParamInfo<unsigned>& info) {
    const char* const names[] = {"PurgeAndPurge", "PurgeAndEdit", "EditAndPurge", "EditAndEdit", "SplitAndEdit"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(OneFile, ConcurrentRuns, ::testing::Range(0u, 5u), PairName);

}  // namespace
