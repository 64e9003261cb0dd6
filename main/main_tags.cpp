// `bdtovar-run tags FILE.tov [--codes CODE,CODE...] [--template NAME]
// (--pdf OUT.pdf | --printer NAME)`: the price tags of a common file from the
// command line, drawn as the window draws them, on the offscreen platform.
// The load lines and messages go to standard error. Exit status: 0 done, 2
// failed (or a wrong command line).

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "app/print_options.h"
#include "backends/scripted/stderr_backend.h"
#include "convert/file_tags.h"
#include "main/main_tags.h"
#include "main/printing_module.h"

namespace {

constexpr int TagsDone = 0, TagsFailed = 2;

int Usage() {
    std::fprintf(stderr, "usage: bdtovar-run tags FILE.tov [--codes CODE,CODE...] [--template NAME]"
                         " (--pdf OUT.pdf | --printer NAME)\n");
    return TagsFailed;
}

std::vector<std::string> SplitCodes(const char* list) {
    std::vector<std::string> codes;
    std::istringstream in(list);
    for (std::string code; std::getline(in, code, ',');) codes.push_back(code);
    return codes;
}

}  // namespace

int RunTagsCommand(int argc, char** argv) {
    if (argc < 3) return Usage();
    PrintOptions print;
    std::vector<std::string> codes;
    for (int i = 3; i < argc;) {
        if (std::strcmp(argv[i], "--codes") == 0 && i + 1 < argc) {
            codes = SplitCodes(argv[i + 1]);
            i += 2;
            continue;
        }
        const int taken = TakePrintOption(argc, argv, i, print);
        if (taken < 0) return TagsFailed;
        if (taken == 0) return Usage();
        i += taken;
    }
    std::string file;
    if (!print.Any()) return Usage();
    if (!CommandLinePath(argv[2], file)) return TagsFailed;

    PrintingModule printing;
    std::string error;
    if (!printing.Start(argv[0], error)) {
        std::fprintf(stderr, "bdtovar-run: %s\n", error.c_str());
        return TagsFailed;
    }
    StandardErrorBackend backend;
    tk::SetBackend(&backend);
    const OpResult result = PrintFileTags(file.c_str(), codes, print.Target());
    tk::SetBackend(nullptr);
    return result == OpSucceeded ? TagsDone : TagsFailed;
}
