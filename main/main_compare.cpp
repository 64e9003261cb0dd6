// `bdtovar-run compare OLD.tov NEW.tov [--pdf OUT.pdf]`: the comparison of two
// common files from the command line. The change lines and the summary go
// to standard output (UTF-8), the load lines and messages to standard error;
// with --pdf the repricing act and the price tags are written, through the
// same Qt drawing as the window's, on the offscreen platform. Exit status: 0
// no change, 1 changes, 2 failed (or a wrong command line).

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "backends/scripted/scripted_output.h"
#include "backends/scripted/stderr_backend.h"
#include "convert/compare_files.h"
#include "main/main_compare.h"
#include "main/printing_module.h"
#include "textio/cp1251.h"

namespace {

// The change lines as the runner prints: UTF-8, one a line.
struct StandardOutput : ChangeSink {
    bool Line(const char* text) override {
        return std::printf("%s\n", scripted::Shown(text).c_str()) >= 0;
    }
};

int Usage() {
    std::fprintf(stderr, "usage: bdtovar-run compare OLD.tov NEW.tov [--pdf OUT.pdf]\n");
    return ComparisonFailed;
}

// A command-line path, made absolute as a file dialog gives it, in the
// program's Windows-1251; false when it cannot be written so (the program
// never opens a different file than the one named).
bool ProgramPath(const char* utf8, std::string& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(utf8, error).lexically_normal();
    if (!error && Utf8ToCp1251(full.string(), path) && path.size() < 256) return true;
    std::fprintf(stderr, "bdtovar-run: cannot use the file name %s\n", utf8);
    return false;
}

}  // namespace

int RunCompareCommand(int argc, char** argv) {
    const bool withPdf = argc == 6 && std::strcmp(argv[4], "--pdf") == 0;
    if (argc != 4 && !withPdf) return Usage();
    std::string earlier, later, pdf;
    if (!ProgramPath(argv[2], earlier) || !ProgramPath(argv[3], later) ||
        (withPdf && !ProgramPath(argv[5], pdf)))
        return ComparisonFailed;

    // Qt Gui and its fonts only for a document.
    PrintingModule printing;
    std::string error;
    if (withPdf && !printing.Start(argv[0], error)) {
        std::fprintf(stderr, "bdtovar-run: %s\n", error.c_str());
        return ComparisonFailed;
    }
    StandardErrorBackend backend;
    tk::SetBackend(&backend);
    StandardOutput out;
    const int status = CompareFilesCommand(earlier.c_str(), later.c_str(),
                                           withPdf ? pdf.c_str() : nullptr, out);
    tk::SetBackend(nullptr);
    std::fflush(stdout);
    return status;
}
