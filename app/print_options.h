#pragma once
// The printing options of the runner's commands (`tags`, `compare`):
// --pdf FILE, --printer NAME, --template NAME; and the command line's file
// paths in the program's Windows-1251.

#include <string>

#include "toolkit/printing.h"

struct PrintOptions {
    std::string pdf;      // Windows-1251, absolute; empty: none
    std::string printer;  // Windows-1251; empty: none
    const tk::TagTemplate* layout = nullptr;  // nullptr: the one print.cfg names
    bool Any() const { return !pdf.empty() || !printer.empty(); }
    // The target these options name (pointing into them).
    tk::PrintTarget Target() const;
};

// Takes the option at argv[i] with its value: 2 taken, 0 when argv[i] is no
// printing option, -1 when it is one with a missing or wrong value (said on
// standard error).
int TakePrintOption(int argc, char** argv, int i, PrintOptions& options);

// A command-line path, made absolute as a file dialog gives it, in the
// program's Windows-1251; false, said on standard error, when it cannot be
// written so (the program never opens a different file than the one named).
bool CommandLinePath(const char* utf8, std::string& path);
