// `bdtovar-run compare OLD.tov NEW.tov [--pdf OUT.pdf] [--printer NAME]
// [--template NAME]`: the comparison of two common files from the command
// line; `compare --ready FILE.tov [OPTIONS]` compares the newest version of
// FILE.tov's history marked ready for loading with the file as it is now.
// The change lines and the summary go to standard output (UTF-8), the
// load lines and messages to standard error; with --pdf the repricing act and
// the price tags are written, with --printer printed, through the same Qt
// drawing as the window's, on the offscreen platform. Exit status: 0 no
// change, 1 changes, 2 failed (or a wrong command line).

#include <cstdio>
#include <cstring>
#include <string>

#include "app/print_options.h"
#include "backends/scripted/scripted_output.h"
#include "backends/scripted/stderr_backend.h"
#include "convert/compare_files.h"
#include "main/main_compare.h"
#include "main/printing_module.h"
#include "productdb/file_history.h"

namespace {

// The change lines as the runner prints: UTF-8, one a line.
struct StandardOutput : ChangeSink {
    bool Line(const char* text) override {
        return std::printf("%s\n", scripted::Shown(text).c_str()) >= 0;
    }
};

int Usage() {
    std::fprintf(stderr, "usage: bdtovar-run compare OLD.tov NEW.tov [--pdf OUT.pdf] [--printer NAME]"
                         " [--template NAME]\n"
                         "       bdtovar-run compare --ready FILE.tov [--pdf OUT.pdf] [--printer NAME]"
                         " [--template NAME]\n");
    return ComparisonFailed;
}

// The two files compared: OLD and NEW as named, or with --ready the newest
// ready version of FILE and FILE itself.
bool ComparedPaths(char** argv, std::string& earlier, std::string& later) {
    if (std::strcmp(argv[2], "--ready") != 0)
        return CommandLinePath(argv[2], earlier) && CommandLinePath(argv[3], later);
    if (!CommandLinePath(argv[3], later)) return false;
    VersionLine ready;
    if (!NewestReadyVersion(later.c_str(), ready)) {
        std::fprintf(stderr, "bdtovar-run compare: %s: no version is marked ready for loading\n", argv[3]);
        return false;
    }
    earlier = VersionPath(later.c_str(), ready.id);
    return true;
}

}  // namespace

int RunCompareCommand(int argc, char** argv) {
    if (argc < 4) return Usage();
    PrintOptions print;
    for (int i = 4; i < argc;) {
        const int taken = TakePrintOption(argc, argv, i, print);
        if (taken < 0) return ComparisonFailed;
        if (taken == 0) return Usage();
        i += taken;
    }
    std::string earlier, later;
    if (!ComparedPaths(argv, earlier, later)) return ComparisonFailed;

    // Qt Gui and its fonts only for a document.
    PrintingModule printing;
    std::string error;
    if (print.Any() && !printing.Start(argv[0], error)) {
        std::fprintf(stderr, "bdtovar-run: %s\n", error.c_str());
        return ComparisonFailed;
    }
    StandardErrorBackend backend;
    tk::SetBackend(&backend);
    StandardOutput out;
    const tk::PrintTarget target = print.Target();
    const int status = CompareFilesCommand(earlier.c_str(), later.c_str(),
                                           print.Any() ? &target : nullptr, out);
    tk::SetBackend(nullptr);
    std::fflush(stdout);
    return status;
}
