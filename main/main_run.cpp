// bdtovar-run: the headless scenario runner. Starts the whole program on the
// scripted back-end, plays the user's part from a scenario file and prints
// what a person would see. Exit status: 0 the scenario ran to its end, 2 a
// scenario error, 3 a dialog or question found no answer in the scenario.

#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "app/check_command.h"
#include "app/exchange_commands.h"
#include "app/form1.h"
#include "app/history_commands.h"
#include "app/start_options.h"
#include "backends/scripted/command_backend.h"
#include "backends/scripted/scenario.h"
#include "backends/scripted/scripted_backend.h"
#include "backends/scripted/scripted_output.h"
#include "main/main_compare.h"
#include "main/main_tags.h"
#include "main/printing_module.h"
#include "textio/current_directory.h"

namespace {

// The whole file, or false when it cannot be read.
bool ReadWhole(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return !in.bad();
}

int Run(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("bdtovar-run %s\n", BDTOVAR_VERSION);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "check") == 0) return RunCheckCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "compare") == 0) return RunCompareCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "tags") == 0) return RunTagsCommand(argc, argv);
    if (IsExchangeCommand(argc, argv) || IsHistoryCommand(argc, argv)) {
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        CommandBackend backend;
        tk::SetBackend(&backend);
        const int status = IsExchangeCommand(argc, argv) ? RunExchangeCommand(argc, argv) : RunHistoryCommand(argc, argv);
        tk::SetBackend(nullptr);
        return status;
    }
    StartOptions options;
    std::string error;
    if (!ParseStartOptions(argc, argv, options, error) || options.rest.size() != 1) {
        if (!error.empty()) std::fprintf(stderr, "bdtovar-run: %s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: bdtovar-run [--user-dir | --work-dir DIR] SCENARIO\n"
                     "       bdtovar-run --version\n"
                     "       bdtovar-run check [--json] FILE...\n"
                     "       bdtovar-run compare OLD.tov NEW.tov [--pdf OUT.pdf] [--printer NAME]"
                     " [--template NAME]\n"
                     "       bdtovar-run compare --ready FILE.tov [--pdf OUT.pdf] [--printer NAME]"
                     " [--template NAME]\n"
                     "       bdtovar-run tags FILE.tov [--codes CODE,CODE...] [--template NAME]"
                     " (--pdf OUT.pdf | --printer NAME)\n"
                     "       bdtovar-run versions FILE.tov\n"
                     "       bdtovar-run restore FILE.tov ID\n"
                     "       bdtovar-run export FILE.tov OUT.csv|OUT.xlsx\n"
                     "       bdtovar-run import [--update] IN.csv|IN.xlsx OUT.tov\n");
        return 2;
    }
    const char* scenarioPath = options.rest[0].c_str();
    // Line-buffered, so that what was printed survives a crash of the program.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    std::string text;
    if (!ReadWhole(scenarioPath, text))
        scripted::ScenarioFail(2, std::string("cannot read the scenario ") + scenarioPath);
    scenario::Scenario script;
    if (!scenario::Parse(text, script, error)) scripted::ScenarioFail(2, error);
    // After the scenario is read, so that its own path is taken from where
    // the runner was started.
    // A per-user directory that cannot be made ends the start-up (1); a
    // named directory that is not there is a wrong command line (2).
    Session session;
    if (!ApplyStartOptions(options, session, error)) scripted::ScenarioFail(options.userDir ? 1 : 2, error);
    if (!script.workdir.empty() && !EnterDirectory(script.workdir.c_str()))
        scripted::ScenarioFail(2, "cannot enter the directory " + script.workdir);

    // The serial ports need Qt's event machinery and the act and the price
    // tags Qt's drawing, though no window is shown.
    PrintingModule printing;
    if (!printing.Start(argv[0], error)) scripted::ScenarioFail(2, error);
    ScriptedBackend backend(std::move(script));
    tk::SetBackend(&backend);
    try {
        CreateMainWindow(session);
    } catch (const std::exception& e) {
        // An exception that escapes start-up is shown and ends the program.
        backend.ShowException(e.what());
        std::fflush(stdout);
        return 1;
    }
    backend.ProgramStarted();
    backend.RunMainLoop();
    DestroyMainWindow();
    tk::SetBackend(nullptr);
    return 0;
}

}  // namespace

// Whatever the form, a run whose output could not be written (a full disk,
// /dev/full) has not told its result: it fails.
int main(int argc, char** argv) {
    const int status = Run(argc, argv);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) return 2;
    return status;
}
