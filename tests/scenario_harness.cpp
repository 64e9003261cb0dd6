#include "tests/scenario_harness.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Runs the runner with the arguments in the directory `cwd`; its standard
// output comes back through a pipe (so that a file-size limit cannot cut
// it), standard error goes to a file. Gives the exit status.
int RunChild(const std::vector<std::string>& args, const fs::path& cwd, std::string& out, const fs::path& err,
             const ScenarioOptions& options) {
    std::vector<std::string> command = options.wrapper;
    command.push_back(BDTOVAR_RUN);
    command.insert(command.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : command) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    std::fflush(nullptr);  // or the child would write the parent's buffered output again
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        close(pipeEnds[0]);
        if (dup2(pipeEnds[1], STDOUT_FILENO) < 0 || !freopen(err.c_str(), "wb", stderr)) _exit(127);
        if (chdir(cwd.c_str()) != 0) _exit(127);
        if (options.fileSizeLimit > 0) {
            // Writes past the limit fail with EFBIG instead of killing the program.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit),
                               static_cast<rlim_t>(options.fileSizeLimit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
        }
        alarm(60);  // a runaway program is killed rather than hanging the tests
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0) out.append(buffer, static_cast<size_t>(n));
        if (n == 0 || (n < 0 && errno != EINTR)) break;
    }
    close(pipeEnds[0]);
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(wstatus)) return WEXITSTATUS(wstatus);
    return 128 + WTERMSIG(wstatus);
}

// Whether one of the fixtures is `path`.
bool Names(const std::vector<Fixture>& files, const std::string& path) {
    for (const Fixture& f : files)
        if (f.path == path) return true;
    return false;
}

// A fresh work directory under a fresh temporary root, with the fixtures
// written; the result removes the root with its last copy.
ScenarioResult PrepareWork(const std::vector<Fixture>& files, fs::path& root) {
    const auto scratch = std::make_shared<ScratchDir>("bdtovar-scenario");
    root = scratch->path;
    const fs::path work = root / "work";
    fs::create_directories(work);
    ScenarioResult r;
    r.dir = work.string();
    r.cleanup = scratch;
    for (const Fixture& f : files) {
        if (!f.path.empty() && f.path.back() == '/') {
            fs::create_directories(work / f.path);
        } else if (!f.linkTo.empty()) {
            fs::create_directories((work / f.path).parent_path());
            if (f.hard)
                fs::create_hard_link(work / f.linkTo, work / f.path);
            else
                fs::create_symlink(f.linkTo, work / f.path);
        } else if (f.fifo) {
            fs::create_directories((work / f.path).parent_path());
            if (mkfifo((work / f.path).c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
        } else {
            WriteBytes(work / f.path, f.bytes);
        }
    }
    return r;
}

// The output split into lines, and standard error, into the result.
void CollectOutput(ScenarioResult& r, const std::string& printed, const fs::path& errors) {
    std::istringstream out(printed);
    for (std::string line; std::getline(out, line);) r.lines.push_back(line);
    r.errors = ReadBytes(errors);
}

}  // namespace

std::string ScenarioResult::Read(const std::string& path) const {
    return ReadBytes(fs::path(dir) / path);
}

bool ScenarioResult::Exists(const std::string& path) const {
    return fs::exists(fs::path(dir) / path);
}

std::string ScenarioResult::Output() const {
    std::string all;
    for (const std::string& line : lines) all += line + '\n';
    return all;
}

// Runs the scenario in the prepared work directory `r.dir` under `root`.
static void RunScenarioIn(ScenarioResult& r, const fs::path& root, const std::string& scenarioText,
                          const ScenarioOptions& options) {
    const fs::path work = r.dir;
    std::string quotedWork;
    for (char c : work.string()) {
        if (c == '"' || c == '\\') quotedWork += '\\';
        quotedWork += c;
    }
    WriteBytes(root / "scenario.txt", "workdir \"" + quotedWork + "\"\n" + scenarioText);

    std::string printed;
    r.status = RunChild({(root / "scenario.txt").string()}, work, printed, root / "stderr.txt", options);
    CollectOutput(r, printed, root / "stderr.txt");
}

ScenarioResult RunScenario(const std::string& scenarioText, const std::vector<Fixture>& files,
                           const ScenarioOptions& options) {
    fs::path root;
    ScenarioResult r = PrepareWork(files, root);
    // Unless the fixtures give their own, an empty ports.cfg maps no scanner
    // port: without it the start would probe and open the machine's real
    // serial ports, which every other run on the machine opens too, so that
    // one run holding a port would make another's fail.
    if (!Names(files, "ports.cfg")) WriteBytes(fs::path(r.dir) / "ports.cfg", "");
    RunScenarioIn(r, root, scenarioText, options);
    return r;
}

// A result for a run in the earlier run's work directory (root/work).
static ScenarioResult Again(const ScenarioResult& earlier) {
    ScenarioResult r;
    r.dir = earlier.dir;
    r.cleanup = earlier.cleanup;
    return r;
}

ScenarioResult RunScenarioAgain(const ScenarioResult& earlier, const std::string& scenarioText) {
    ScenarioResult r = Again(earlier);
    RunScenarioIn(r, fs::path(r.dir).parent_path(), scenarioText, {});
    return r;
}

ScenarioResult RunCommandLineAgain(const ScenarioResult& earlier, const std::vector<std::string>& args) {
    ScenarioResult r = Again(earlier);
    const fs::path root = fs::path(r.dir).parent_path();
    std::string printed;
    r.status = RunChild(args, r.dir, printed, root / "stderr.txt", {});
    CollectOutput(r, printed, root / "stderr.txt");
    return r;
}

ScenarioResult RunCommandLine(const std::vector<std::string>& args, const std::vector<Fixture>& files,
                              const ScenarioOptions& options) {
    fs::path root;
    ScenarioResult r = PrepareWork(files, root);
    std::string printed;
    r.status = RunChild(args, r.dir, printed, root / "stderr.txt", options);
    CollectOutput(r, printed, root / "stderr.txt");
    return r;
}

std::vector<std::string> LinesFrom(const ScenarioResult& r, const std::string& prefix) {
    for (size_t i = 0; i < r.lines.size(); ++i)
        if (r.lines[i].rfind(prefix, 0) == 0) return {r.lines.begin() + i, r.lines.end()};
    return r.lines;
}

std::vector<std::string> AfterStartUp(const ScenarioResult& r) {
    for (size_t i = 0; i < r.lines.size(); ++i) {
        const std::string& line = r.lines[i];
        if (line.size() >= 6 && line.compare(line.size() - 6, 6, "bd.log") == 0)
            return {r.lines.begin() + i + 1, r.lines.end()};
    }
    return r.lines;
}
