/*
 * Sends messages and log lines to standard error, escaped so that each stays on one line.
 */
#include "backends/scripted/stderr_backend.h"

#include <cstdio>

#include "backends/scripted/scripted_output.h"

void StandardErrorBackend::ShowModalMessage(std::string_view text) {
    std::fprintf(stderr, "[message] %s\n", scripted::Shown(text).c_str());
}

void StandardErrorBackend::MemoLineAdded(tk::Control&, std::string_view line) {
    std::fprintf(stderr, "%s\n", scripted::Shown(line).c_str());
}
