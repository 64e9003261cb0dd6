/*
 * Reads printing options one at a time and builds a print target from what was collected.
 * TakePrintOption returns the number of arguments it consumed, so a loop over argv can advance by
 * its result, and leaves other words to its caller.
 */
#include "app/print_options.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/command_line_path.h"
#include "convert/print_settings.h"
#include "textio/cp1251.h"

// The target borrows the text of pdf and printer, so these options must outlive it and both
// strings must stay unchanged while it is in use.
tk::PrintTarget PrintOptions::Target() const {
    tk::PrintTarget target;
    target.layout = layout ? layout : &RememberedTagTemplate();
    target.pdfPath = pdf.empty() ? nullptr : pdf.c_str();
    target.printerName = printer.empty() ? nullptr : printer.c_str();
    return target;
}

bool CommandLinePath(const char* utf8, std::string& path) {
    ArgumentPath named;
    if (ReadArgumentPath(utf8, named)) {
        path = named.absolute;
        return true;
    }
    std::fprintf(stderr, "bdtovar-run: cannot use the file name %s\n", utf8);
    return false;
}

int TakePrintOption(int argc, char** argv, int i, PrintOptions& options) {
    const char* option = argv[i];
    if (std::strcmp(option, "--pdf") != 0 && std::strcmp(option, "--printer") != 0 &&
        std::strcmp(option, "--template") != 0)
        return 0;
    if (i + 1 >= argc) {
        std::fprintf(stderr, "bdtovar-run: %s needs a value\n", option);
        return -1;
    }
    const char* value = argv[i + 1];
    if (std::strcmp(option, "--pdf") == 0) return CommandLinePath(value, options.pdf) ? 2 : -1;
    // An empty name is refused because an empty printer string already means that no printer was
    // named.
    if (std::strcmp(option, "--printer") == 0) {
        if (*value && Utf8ToCp1251(value, options.printer)) return 2;
        std::fprintf(stderr, "bdtovar-run: cannot use the printer name %s\n", value);
        return -1;
    }
    // A null result both marks the name as unknown and replaces a template taken earlier.
    options.layout = tk::FindTagTemplate(value);
    if (options.layout) return 2;
    std::fprintf(stderr, "bdtovar-run: no template %s; the templates are", value);
    for (uint32_t t = 0; t < tk::TagTemplateCount; ++t) std::fprintf(stderr, " %s", tk::TagTemplates[t].name);
    std::fprintf(stderr, "\n");
    return -1;
}
