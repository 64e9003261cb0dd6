// How a start chooses its work directory (--user-dir, --work-dir, neither)
// and the sample a new per-user directory gets: bdtovar-run started as a
// user starts it, with its own HOME, and the sample read back.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "productdb/record_layout.h"
#include "productdb/sample_database.h"
#include "tests/scenario_harness.h"

namespace fs = std::filesystem;

namespace {

struct RunnerRun {
    int status;
    std::vector<std::string> lines;
};

// bdtovar-run with the options and a scenario, in `cwd`, with HOME (and no
// XDG_DATA_HOME unless given), started through `wrapper` when given.
RunnerRun RunRunner(const fs::path& cwd, const fs::path& home, const std::string& options,
              const std::string& scenario, const std::string& xdgDataHome = "",
              const std::string& wrapper = "") {
    // Each run in the same folder overwrites this script, so a test can start the program several
    // times from one place.
    const fs::path script = cwd / "scenario.txt";
    WriteBytes(script, scenario);
    // Paths stand in single quotes, while options and wrapper stay bare so that the shell splits
    // them into separate words. The assignments come before the wrapper and so reach the program
    // through it. An empty XDG_DATA_HOME counts as unset under the XDG convention. Leak detection
    // is off because LeakSanitizer cannot work under ptrace, which strace uses.
    const std::string command = "cd '" + cwd.string() + "' && HOME='" + home.string() +
                                "' XDG_DATA_HOME='" + xdgDataHome + "' ASAN_OPTIONS=detect_leaks=0 " +
                                wrapper + " " + BDTOVAR_RUN + " " + options + " '" + script.string() + "' 2>&1";
    // The status stays -1 when the shell cannot be started, a value no exit code can equal.
    RunnerRun run{-1, {}};
    FILE* out = popen(command.c_str(), "r");
    if (!out) return run;
    char line[4096];
    while (std::fgets(line, sizeof line, out)) {
        std::string text(line);
        // fgets keeps the newline, and a last line without one is still stored as it is.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        run.lines.push_back(text);
    }
    const int status = pclose(out);
    // This is the status of the shell that popen starts. When a signal kills the command, a
    // waiting shell exits normally with 128 plus the signal number, so a kill shows up here as 137
    // and not as -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

class StartOptionsTest : public ::testing::Test {
protected:
    // Both folders must exist before a run: the first becomes HOME, and the command begins with a
    // cd into the second.
    void SetUp() override {
        fs::create_directories(root / "home");
        fs::create_directories(root / "started-here");
    }
    const ScratchDir scratch{"bdtovar-start"};
    // Members are initialised in the order of declaration, so this one has to stay below scratch,
    // whose path it copies.
    const fs::path root = scratch.path;
};

// The scenario does nothing but leave, so whatever a test then finds on disk was made by the start
// itself.
const std::string ExitAtOnce = "press exit\n";

TEST_F(StartOptionsTest, TheFirstPerUserStartMakesTheDirectoryWithTheSampleAndASecondKeepsIt) {
    const fs::path dir = root / "home/.local/share/bdtovar";
    const RunnerRun first = RunRunner(root / "started-here", root / "home", "--user-dir", ExitAtOnce);
    ASSERT_EQ(first.status, 0) << Joined(first.lines);
    // No error at the first start: the trace line comes first.
    ASSERT_GE(first.lines.size(), 3u);
    // Indexes 1 and 2 are covered by the size assertion above, which ends the test before a read
    // past the end.
    EXPECT_EQ(first.lines[1], "Регистрация трассировки в файл:");
    EXPECT_EQ(first.lines[2], (dir / "log/bd.log").string());
    for (const char* sub : {"log", "bd_tovar", "report"}) EXPECT_TRUE(fs::is_directory(dir / sub)) << sub;
    const fs::path sample = dir / "bd_tovar/пример.tov";
    // The two extra bytes of each record are its CR LF, so the size proves that the sample is
    // complete without reading it.
    EXPECT_EQ(fs::file_size(sample), SampleRecords * (RecordLength + 2));

    // Contents unlike the sample stand for the user's own data. If the second start wrote the
    // sample again, the comparison below would fail.
    WriteBytes(sample, "7mine\r\n");
    const RunnerRun second = RunRunner(root / "started-here", root / "home", "--user-dir", ExitAtOnce);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(ReadBytes(sample), "7mine\r\n");
    // The third start finds the directory but no sample, and must take that as the user's decision
    // instead of filling the gap.
    fs::remove(sample);
    RunRunner(root / "started-here", root / "home", "--user-dir", ExitAtOnce);
    EXPECT_FALSE(fs::exists(sample)) << "the sample comes with a new directory only";
    EXPECT_FALSE(fs::exists(root / "started-here/log")) << "nothing is made where the program was started";
}

// A first start killed as it syncs the sample (strace sends SIGKILL) leaves
// no short sample under its name; the next start writes it whole and removes
// the temporary file left; once the user has removed the sample, it stays
// away.
TEST_F(StartOptionsTest, AStartKilledWhileWritingTheSampleLeavesNoShortSample) {
    // Where strace is not installed or may not trace, this trial run fails and the test is
    // skipped, since the kill below could not be produced.
    if (std::system("strace -f -qq -o /dev/null -e trace=none true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace cannot trace here";
    // The injection delivers SIGKILL at the first fsync call. Following child processes with -f
    // and sending the trace to /dev/null keep strace's own lines out of the captured output.
    const RunnerRun killed =
        RunRunner(root / "started-here", root / "home", "--user-dir", ExitAtOnce, "",
                  "strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:signal=KILL:when=1");
    EXPECT_EQ(killed.status, 128 + 9) << Joined(killed.lines);
    const fs::path bdTovar = root / "home/.local/share/bdtovar/bd_tovar";
    EXPECT_FALSE(fs::exists(bdTovar / "пример.tov"));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // An empty directory passes too, as the loop then has nothing to check.
    for (const auto& entry : fs::directory_iterator(bdTovar))  // at most the sample's temporary file
        EXPECT_EQ(entry.path().filename().string().rfind("пример.tov.", 0), 0u) << entry.path();

    ASSERT_EQ(RunRunner(root / "started-here", root / "home", "--user-dir", ExitAtOnce).status, 0);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(bdTovar)) names.push_back(entry.path().filename().string());
    // Comparing the whole listing shows both that the sample is there and that no temporary file
    // remains beside it.
    EXPECT_EQ(names, std::vector<std::string>{"пример.tov"});
    EXPECT_EQ(fs::file_size(bdTovar / "пример.tov"), SampleRecords * (RecordLength + 2));

    // Now a start has completed the sample, so its absence means something else than after the
    // kill: the same missing file must not be written again.
    fs::remove(bdTovar / "пример.tov");
    ASSERT_EQ(RunRunner(root / "started-here", root / "home", "--user-dir", ExitAtOnce).status, 0);
    EXPECT_FALSE(fs::exists(bdTovar / "пример.tov"));
}

// The sample goes where the program then looks: the exact name before one
// that differs in letter case only, and that one when it is the only match.
TEST_F(StartOptionsTest, TheSampleGoesIntoTheFolderTheProgramMatches) {
    struct Case {
        std::vector<std::string> existing;  // folders made before the first start
        std::string sampleFolder;
    } cases[] = {
        {{"BD_TOVAR", "bd_tovar"}, "bd_tovar"},
        {{"Bd_Tovar"}, "Bd_Tovar"},
    };
    for (const Case& c : cases) {
        // A home for each case gives every run a first start. With a shared one, the second case
        // would find the directory of the first.
        const fs::path home = root / ("home-" + c.sampleFolder);
        const fs::path dir = home / ".local/share/bdtovar";
        for (const std::string& folder : c.existing) fs::create_directories(dir / folder);
        ASSERT_EQ(RunRunner(root / "started-here", home, "--user-dir", ExitAtOnce).status, 0);
        // In the first case this checks both folders, so a sample written into BD_TOVAR, or into
        // both, fails.
        for (const std::string& folder : c.existing)
            EXPECT_EQ(fs::exists(dir / folder / "пример.tov"), folder == c.sampleFolder) << folder;
    }
}

TEST_F(StartOptionsTest, XdgDataHomeNamesThePerUserDirectory) {
    const RunnerRun run = RunRunner(root / "started-here", root / "home", "--user-dir", ExitAtOnce,
                              (root / "data").string());
    ASSERT_EQ(run.status, 0) << Joined(run.lines);
    EXPECT_TRUE(fs::exists(root / "data/bdtovar/bd_tovar/пример.tov"));
    // With XDG_DATA_HOME set, nothing may be made at the default place under HOME either.
    EXPECT_FALSE(fs::exists(root / "home/.local"));
}

TEST_F(StartOptionsTest, EachStartChoosesItsFolder) {
    fs::create_directories(root / "shop/log");
    fs::create_directories(root / "shop/bd_tovar");
    // Opening an operation's file dialog and cancelling it makes the run print the folder the
    // dialog starts in, which the loop below looks for.
    const std::string chooseFile = "group 1\npress execute\nopen cancel\npress exit\n";
    struct Case {
        std::string options;
        fs::path workDir;  // where the trace file and the dialog point
    } cases[] = {
        {"", root / "started-here"},                        // the folder it was started in
        {"--work-dir ../shop", root / "shop"},              // named, relative to the start
        {"--user-dir", root / "home/.local/share/bdtovar"},  // the user's own
    };
    for (const Case& c : cases) {
        // The start folder and HOME are the same for all three cases, so only the options can
        // account for a different work directory.
        const RunnerRun run = RunRunner(root / "started-here", root / "home", c.options, chooseFile);
        ASSERT_EQ(run.status, 0) << c.options << "\n" << Joined(run.lines);
        const std::string all = Joined(run.lines);
        EXPECT_NE(all.find((c.workDir / "log/bd.log").string()), std::string::npos) << c.options << "\n" << all;
        // The space after the folder ends the match, so a longer path that begins the same way
        // does not pass. For "--work-dir ../shop" the expected path holds no "..", so the program
        // has to print it resolved.
        EXPECT_NE(all.find("[dialog input " + (c.workDir / "bd_tovar").string() + " "), std::string::npos)
            << c.options << "\n" << all;
    }
}

TEST_F(StartOptionsTest, BadOptionsEndWithUsage) {
    // In the first case the script path is what follows --work-dir on the command line. In the
    // last one "." does exist, so the refusal can only come from giving both options together.
    for (const char* options : {"--work-dir", "--work-dir /no/such/dir", "--bogus", "--user-dir --work-dir ."}) {
        const RunnerRun run = RunRunner(root / "started-here", root / "home", options, ExitAtOnce);
        EXPECT_EQ(run.status, 2) << options;
    }
}

// ---- The sample ----------------------------------------------------------------------

bool ValidEan13(const std::string& digits) {
    // Digits at even indexes weigh 1 and those at odd indexes 3. For 4600701235891 the first
    // twelve add up to 89, and 10 - 9 gives the last digit, 1. The outer % 10 turns a 10 into 0
    // when the sum is a multiple of ten. The string must hold at least 13 digits.
    unsigned sum = 0;
    for (size_t i = 0; i < 12; ++i) sum += static_cast<unsigned>(digits[i] - '0') * (i % 2 ? 3 : 1);
    return (10 - sum % 10) % 10 == static_cast<unsigned>(digits[12] - '0');
}

std::vector<std::string> SampleLines() {
    FILE* file = std::tmpfile();
    EXPECT_TRUE(WriteSampleDatabase(file));
    // Without going back to the start, the reads below would begin behind the last record and find
    // nothing.
    std::rewind(file);
    std::vector<std::string> lines;
    char line[256];
    while (std::fgets(line, sizeof line, file)) lines.emplace_back(line);
    std::fclose(file);
    return lines;
}

TEST(SampleDatabase, HoldsValidRecordsWithOneFaultOfEachKind) {
    const std::vector<std::string> lines = SampleLines();
    ASSERT_EQ(lines.size(), SampleRecords);
    std::set<std::string> names;
    // Records are numbered from 1, as in the program's messages, so the index into lines is always
    // one less.
    for (uint32_t number = 1; number <= SampleRecords; ++number) {
        const std::string& line = lines[number - 1];
        ASSERT_EQ(line.size(), RecordLength + 2) << number;
        EXPECT_EQ(line.substr(RecordLength), "\r\n");
        EXPECT_EQ(line[0], number == SampleDeletedRecord ? StatusDeleted : StatusValid) << number;
        const std::string barcode = line.substr(BarcodeField.offset, BarcodeField.width);
        // Comparing two booleans checks both directions: the marked record must have a wrong check
        // digit and every other record a right one.
        EXPECT_EQ(ValidEan13(barcode), number != SampleWrongCheckDigit) << number << " " << barcode;
        names.insert(line.substr(NameField.offset, NameField.width));
    }
    EXPECT_GT(names.size(), 300u) << "products of their own, not copies";
    auto field = [&](uint32_t number, FieldSpan span) { return lines[number - 1].substr(span.offset, span.width); };
    EXPECT_EQ(field(SampleRepeatedCode, CodeField), field(12, CodeField));
    EXPECT_EQ(field(SampleRepeatedBarcode, BarcodeField), field(98, BarcodeField));
}

// Every check finds the fault meant for it, and the structure check finds
// the sample well formed.
TEST(SampleDatabase, EachCheckFindsItsFault) {
    // The lines still carry their CR LF, so joining them gives back the exact bytes of the sample
    // file.
    std::string bytes;
    for (const std::string& line : SampleLines()) bytes += line;
    // The four checks run one after another on the same file. The closing "no" answers the
    // question the fourth asks once it has found deleted records.
    const ScenarioResult r = RunScenario(
        "group 1\nitem 1\npress execute\nopen bd_tovar/s.tov\n"
        "item 2\npress execute\nopen bd_tovar/s.tov\n"
        "item 3\npress execute\nopen bd_tovar/s.tov\n"
        "item 4\npress execute\nopen bd_tovar/s.tov\nno\n",
        {{"bd_tovar/s.tov", bytes}, {"log/", ""}});
    ASSERT_EQ(r.status, 0) << r.Output();
    for (const char* expected :
         {"Успешно", "Дубл.код: 00001011, записи: 12<->57", "Дубл.ш-код: 4600701235891, записи: 98<->143",
          "Запись 201 помечена как удаленная", "Записи, помеченные как удаленные, в файле есть"})
        EXPECT_NE(r.Output().find(expected), std::string::npos) << expected << "\n" << r.Output();
}

}  // namespace
