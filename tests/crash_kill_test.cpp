// A run killed at any moment never leaves a file half written, and never
// costs the user a whole copy of their data. Each writing operation runs
// once under strace to learn the system calls that touch its directory (the
// writes of its new files, their syncs, the backup link, each rename, the
// directory sync); then it runs again for each chosen point, with strace
// injecting SIGKILL as that call starts: during the writes, before and after
// each rename. After every kill each file the operation writes holds its old
// contents or its new ones byte for byte (the bak copy its old backup, or the
// old file once the new one is in place), its inputs are as they were, and an
// ordinary second run on what the kill left succeeds with whole data. The
// version history beside a replaced file holds at most the old contents as a
// version, and its index never names a version that is not there.

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "productdb/content_digest.h"
#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned RecordCount = 500;  // 40000 bytes: ten stdio buffers
const std::string Dir = "bd_tovar";
const std::string Missing = "<missing>";

struct KilledOperation {
    const char* what;
    std::string scenario;
    std::vector<Fixture> files;          // the work directory before the run
    std::vector<std::string> written;    // the files it replaces (in the work directory)
    std::string backup;                  // the bak copy of written[0], when kept
    std::vector<std::string> success;    // lines of a successful run
    // A second run on a chosen file that already holds the new contents,
    // when it goes otherwise (the purge finds nothing more to delete).
    std::string scenarioAtNew = "";
    std::vector<std::string> successAtNew = {};
    bool appends = false;                // a second run adds its record once more
    std::vector<std::string> commandLine = {};  // run instead of the scenario when not empty
};

ScenarioResult RunOperation(const KilledOperation& op, const std::string& scenario, const std::vector<Fixture>& files,
                   const ScenarioOptions& options = {}) {
    return op.commandLine.empty() ? RunScenario(scenario, files, options) : RunCommandLine(op.commandLine, files, options);
}

// A history of goods.tov holding one version of `bytes`, as fixtures.
std::vector<Fixture> HistoryWithVersion(const std::string& bytes) {
    DigestBuilder digest;
    digest.Add(bytes.data(), bytes.size());
    const ContentDigest version = digest.Finish();
    const std::string folder = Dir + "/.история/goods.tov/";
    return {{folder + "2026-01-01_10-00-00.tov", bytes},
            {folder + "index.txt", "2026-01-01_10-00-00\t" + version.sha256 + "\t" +
                                       std::to_string(version.records) + "\r\n"}};
}

std::string Name(const fs::path& p) { return p.filename().string(); }

std::vector<KilledOperation> Operations() {
    const std::vector<std::string> records = GeneratedRecords(RecordCount);
    std::vector<std::string> valid;
    for (const std::string& r : records)
        if (r[0] == '7') valid.push_back(r);
    const std::string clean = Lines(valid), withDeleted = Lines(records);
    const std::string oldBackup = "an older backup\r\n";
    const PartialSet earlierSplit = SplitOf(std::vector<std::string>(valid.begin(), valid.begin() + 3));
    std::vector<Fixture> splitFiles = PartialFixtures(Dir + "/", earlierSplit);
    splitFiles.push_back({Dir + "/goods.tov", clean});
    std::vector<Fixture> mergeFiles = PartialFixtures(Dir + "/", SplitOf(valid));
    mergeFiles.push_back({Dir + "/all.tov", Lines({valid[0]})});
    std::vector<std::string> parts;
    for (const char* p : {"num", "sh", "kod", "name", "opt"}) parts.push_back(Dir + "/" + p + ".tov");
    std::vector<Fixture> restoreFiles = HistoryWithVersion(Lines({valid[0], valid[1]}));
    restoreFiles.push_back({Dir + "/goods.tov", clean});
    restoreFiles.push_back({Dir + "/goods.bak", oldBackup});
    return {
        {"save after edit",
         "group 2\nitem 3\ntype 5\npress edit\nopen bd_tovar/goods.tov\nfield price 99,90\npress save\nyes\n",
         {{Dir + "/goods.tov", clean}, {Dir + "/goods.bak", oldBackup}},
         {Dir + "/goods.tov"}, Dir + "/goods.bak", {"Выполнение успешно закончено"}},
        {"save after add",
         "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\nfield name Чай\nfield price 12,50\n"
         "field code 999\nfield barcode 4607001234567\npress save\nyes\n",
         {{Dir + "/goods.tov", clean}, {Dir + "/goods.bak", oldBackup}},
         {Dir + "/goods.tov"}, Dir + "/goods.bak", {"Выполнение успешно закончено"}, "", {}, true},
        {"purge of deleted records", "group 1\nitem 4\npress execute\nopen bd_tovar/goods.tov\nyes\n",
         {{Dir + "/goods.tov", withDeleted}, {Dir + "/goods.bak", oldBackup}},
         {Dir + "/goods.tov"}, Dir + "/goods.bak", {"Выполнение закончено успешно"},
         "group 1\nitem 4\npress execute\nopen bd_tovar/goods.tov\n",
         {"Записей, помеченных как удаленные, в файле нет"}},
        {"split", "group 3\nitem 1\npress execute\nopen bd_tovar/goods.tov\nyes\n", splitFiles, parts, "",
         {"Создание 5 файлов 'TOV' выполнено успешно"}},
        {"merge", "group 3\nitem 2\npress execute\nopen bd_tovar/all.tov\nyes\n", mergeFiles,
         {Dir + "/all.tov"}, "", {"Формирование единого файла успешно завершено"}},
        {"'SPR' import", "group 3\nitem 3\npress execute\nopen bd_tovar/cat.spr\nyes\n",
         {{Dir + "/cat.spr", GeneratedCatalogue(RecordCount)}, {Dir + "/cat.tov", Lines({valid[0]})}},
         {Dir + "/cat.tov"}, "", {"Преобразование успешно завершено"}},
        {"restore of a version", "", restoreFiles, {Dir + "/goods.tov"}, Dir + "/goods.bak",
         {"Восстановлена версия от 01.01.2026 10:00:00"}, "", {}, false,
         {"restore", "bd_tovar/goods.tov", "2026-01-01_10-00-00"}},
    };
}

// ---- Running under strace -------------------------------------------------------------

const char* const TracedCalls = "openat,write,fsync,link,linkat,rename,renameat,renameat2";

bool StraceWorks() {
    return std::system("strace -f -qq -o /dev/null -e trace=none true >/dev/null 2>&1") == 0;
}

// The files of the scenario plus a quiet start: no ports probed, a trace file.
std::vector<Fixture> WithSetUp(std::vector<Fixture> files) {
    files.push_back({"ports.cfg", ""});
    files.push_back({"log/", ""});
    return files;
}

// strace as the runner's wrapper: tracing the calls into `traceFile`, or
// killing the runner as its `ordinal`-th call `name` starts. Leak checking
// cannot work under ptrace.
std::vector<std::string> Strace(const std::string& traceFile) {
    return {"env", "ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-qq", "-o", traceFile,
            "-e", std::string("trace=") + TracedCalls};
}

struct KillPoint {
    std::string name;  // the system call
    unsigned ordinal;  // its count in the thread that writes the files
    std::string label; // what it is, for the messages
    bool operator<(const KillPoint& o) const {
        return std::tie(name, ordinal) < std::tie(o.name, o.ordinal);
    }
};

std::vector<std::string> Killing(const KillPoint& p) {
    return {"env", "ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-qq", "-o", "/dev/null",
            "-e", "trace=" + p.name, "-e",
            "inject=" + p.name + ":signal=KILL:when=" + std::to_string(p.ordinal)};
}

// The calls of the trace that touch `dir` (relative to the work directory):
// every write and sync of a file opened there, every link and rename there,
// and the call right after each rename; the writes of one file are thinned
// to eight, its first and last among them.
std::vector<KillPoint> PointsFromTrace(const std::string& trace, const std::string& dir) {
    const std::regex call(R"(^(\d+)\s+(\w+)\((.*)$)");
    const std::regex relative(R"(^(\d+), ")");  // a path relative to an open directory
    const std::regex quoted("\"([^\"]*)\"");
    std::map<std::pair<std::string, std::string>, unsigned> counts;  // (pid, name) -> calls so far
    std::map<std::pair<std::string, int>, std::string> open;         // (pid, fd) -> path
    std::vector<KillPoint> points;
    std::map<std::string, std::vector<KillPoint>> writes;            // per file
    bool afterRename = false;
    // The scenarios name the directory relative to the work directory.
    const auto inDir = [&](const std::string& path) { return path == dir || path.rfind(dir + "/", 0) == 0; };
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, call)) continue;
        const std::string pid = m[1], name = m[2], args = m[3];
        const unsigned ordinal = ++counts[{pid, name}];
        std::smatch q, at;
        std::string path = std::regex_search(args, q, quoted) ? q[1].str() : "";
        if (std::regex_search(args, at, relative)) {
            const auto folder = open.find({pid, std::stoi(at[1])});
            path = folder == open.end() ? "" : folder->second + "/" + path;
        }
        const KillPoint here{name, ordinal, name + " #" + std::to_string(ordinal) + " " + path};
        if (afterRename) points.push_back({name, ordinal, "after a rename: " + here.label});
        afterRename = false;
        if (name == "openat") {
            const size_t eq = args.rfind("= ");
            if (eq != std::string::npos && inDir(path)) open[{pid, std::stoi(args.substr(eq + 2))}] = path;
            continue;
        }
        if (name == "write" || name == "fsync") {
            const int fd = std::atoi(args.c_str());
            const auto it = open.find({pid, fd});
            if (it == open.end()) continue;
            KillPoint p{name, ordinal, name + " #" + std::to_string(ordinal) + " to " + it->second};
            if (name == "write") writes[it->second].push_back(p);
            else points.push_back(p);
            continue;
        }
        if (!inDir(path)) continue;  // link, rename
        points.push_back(here);
        if (name.rfind("rename", 0) == 0) afterRename = true;
    }
    for (const auto& [file, w] : writes) {
        const size_t taken = std::min<size_t>(w.size(), 8);
        for (size_t i = 0; i < taken; ++i) points.push_back(w[taken == 1 ? 0 : i * (w.size() - 1) / (taken - 1)]);
    }
    std::set<KillPoint> seen;
    std::vector<KillPoint> unique;
    for (const KillPoint& p : points)
        if (seen.insert(p).second) unique.push_back(p);
    return unique;
}

// ---- Looking at what a run left ---------------------------------------------------------

std::string Contents(const ScenarioResult& r, const std::string& path) {
    return r.Exists(path) ? r.Read(path) : Missing;
}

std::string Before(const KilledOperation& op, const std::string& path) {
    for (const Fixture& f : op.files)
        if (f.path == path) return f.bytes;
    return Missing;
}

// Every file under the work directory, as fixtures for a second run.
std::vector<Fixture> LeftFiles(const ScenarioResult& r) {
    std::vector<Fixture> files;
    for (const auto& entry : fs::recursive_directory_iterator(r.dir)) {
        const std::string relative = fs::relative(entry.path(), r.dir).string();
        if (entry.is_directory()) files.push_back({relative + "/", ""});
        else files.push_back({relative, r.Read(relative)});
    }
    return files;
}

// A name the operation's temporary files take: a known name, a point and six characters.
bool IsLeftoverTemporary(const std::string& name, const std::set<std::string>& known) {
    return name.size() > 7 && name[name.size() - 7] == '.' && known.count(name.substr(0, name.size() - 7));
}

// The history of the replaced file after a kill: every version there holds
// the old contents, every version the index names is there, and nothing else
// but the index and temporary files is in the folder.
void ExpectHistoryConsistent(const ScenarioResult& r, const KilledOperation& op) {
    const fs::path folder = fs::path(r.dir) / Dir / ".история" / Name(op.written[0]);
    if (!fs::exists(folder)) return;
    std::istringstream index(r.Read(fs::relative(folder / "index.txt", r.dir).string()));
    for (std::string line; std::getline(index, line);) {
        const std::string id = line.substr(0, line.find('\t'));
        if (id != W("текущий")) {
            EXPECT_TRUE(fs::exists(folder / (id + ".tov"))) << "the index names " << id;
        }
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = Name(entry.path());
        if (name == "index.txt" || IsLeftoverTemporary(name, {"index.txt"})) continue;
        if (name.size() > 7 && name[name.size() - 7] == '.') continue;  // a copy not yet in place
        EXPECT_EQ(entry.path().extension(), ".tov") << name;
        // A version the history held before, or the contents the run replaced.
        const std::string kept = Before(op, fs::relative(entry.path(), r.dir).string());
        EXPECT_TRUE(ReadBytes(entry.path()) == (kept == Missing ? Before(op, op.written[0]) : kept))
            << "the version " << name;
    }
}

bool HasLine(const ScenarioResult& r, const std::string& line) {
    return std::find(r.lines.begin(), r.lines.end(), line) != r.lines.end();
}


class KillTable : public ::testing::TestWithParam<unsigned> {};

TEST_P(KillTable, EveryFileIsOldOrNewAndASecondRunSucceeds) {
    if (!StraceWorks()) GTEST_SKIP() << "strace cannot trace here";
    const KilledOperation op = Operations()[GetParam()];
    SCOPED_TRACE(op.what);

    // The run without a kill: the new contents, and the calls to kill at.
    const fs::path traceFile = fs::temp_directory_path() / ("bdtovar-kill-trace-" + std::to_string(getpid()));
    ScenarioOptions tracing;
    tracing.wrapper = Strace(traceFile.string());
    const ScenarioResult good = RunOperation(op, op.scenario, WithSetUp(op.files), tracing);
    ASSERT_EQ(good.status, 0) << good.Output() << good.errors;
    for (const std::string& s : op.success) ASSERT_TRUE(HasLine(good, s)) << s << "\n" << good.Output();
    std::ifstream in(traceFile);
    std::stringstream trace;
    trace << in.rdbuf();
    fs::remove(traceFile);
    std::map<std::string, std::string> fresh;
    for (const std::string& w : op.written) fresh[w] = good.Read(w);
    const std::vector<KillPoint> points = PointsFromTrace(trace.str(), Dir);
    ASSERT_GE(points.size(), 12u) << trace.str();

    std::set<std::string> known;
    for (const Fixture& f : op.files) known.insert(Name(f.path));
    for (const std::string& w : op.written) known.insert(Name(w));
    known.insert(".история");
    for (const KillPoint& point : points) {
        SCOPED_TRACE(point.label);
        ScenarioOptions killing;
        killing.wrapper = Killing(point);
        const ScenarioResult r = RunOperation(op, op.scenario, WithSetUp(op.files), killing);
        ASSERT_EQ(r.status, 128 + SIGKILL) << r.Output() << r.errors;

        for (const std::string& w : op.written) {
            const std::string now = Contents(r, w);
            EXPECT_TRUE(now == Before(op, w) || now == fresh[w]) << w << " is neither old nor new";
        }
        if (!op.backup.empty()) {
            const std::string chosen = op.written[0], bak = Contents(r, op.backup);
            EXPECT_TRUE(bak == Before(op, op.backup) || bak == Before(op, chosen)) << "the bak copy";
            // Once the new file is in place, the old one is the bak copy.
            if (Contents(r, chosen) == fresh[chosen]) {
                EXPECT_TRUE(bak == Before(op, chosen)) << "bak after the rename";
            }
        }
        for (const Fixture& f : op.files) {
            const bool replaced = f.path == op.backup ||
                                  std::find(op.written.begin(), op.written.end(), f.path) != op.written.end();
            // The history's index may gain a line; its versions are looked at below.
            const bool history = f.path.find("/.история/") != std::string::npos;
            if (!replaced && !history && f.path.back() != '/') {
                EXPECT_TRUE(Contents(r, f.path) == f.bytes) << f.path;
            }
        }
        for (const auto& entry : fs::directory_iterator(fs::path(r.dir) / Dir))
            EXPECT_TRUE(known.count(Name(entry.path())) || IsLeftoverTemporary(Name(entry.path()), known))
                << Name(entry.path());
        if (op.written.size() == 1) ExpectHistoryConsistent(r, op);

        // An ordinary run on what the kill left.
        const bool atNew = Contents(r, op.written[0]) == fresh[op.written[0]] && !op.scenarioAtNew.empty();
        const ScenarioResult again = RunOperation(op, atNew ? op.scenarioAtNew : op.scenario, LeftFiles(r));
        ASSERT_EQ(again.status, 0) << again.Output() << again.errors;
        for (const std::string& s : atNew ? op.successAtNew : op.success)
            EXPECT_TRUE(HasLine(again, s)) << s << "\n" << again.Output();
        for (const std::string& w : op.written) {
            std::string expected = fresh[w];
            // Adding to a file that already held the added record adds it once more.
            if (op.appends && Contents(r, w) == fresh[w]) expected += fresh[w].substr(Before(op, w).size());
            EXPECT_TRUE(Contents(again, w) == expected) << w << " after the second run";
        }
    }
}

std::string OperationName(const ::testing::TestParamInfo<unsigned>& info) {
    const char* const names[] = {"SaveAfterEdit", "SaveAfterAdd", "Purge", "Split", "Merge", "Import", "Restore"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(WritingOperations, KillTable, ::testing::Range(0u, 7u), OperationName);

}  // namespace
