/*
 * Converts Windows-1251 program text to UTF-8 that fits on one line, and writes finished lines to
 * standard output, the last of them just before the process ends.
 */
#include "backends/scripted/scripted_output.h"

#include <cstdio>
#include <cstdlib>

#include "textio/cp1251.h"

namespace scripted {

// Escapes the control characters that would break a line; inside quotes also
// the quote and the backslash.
static std::string Escaped(std::string_view cp1251, bool quoted) {
    // Conversion comes first, so the loop sees UTF-8 bytes. Those of a multi-byte character are
    // all 0x80 or above and can't match the ASCII characters tested below.
    const std::string utf8 = Cp1251ToUtf8(cp1251);
    std::string out;
    out.reserve(utf8.size() + 2);
    for (char c : utf8) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (quoted && (c == '"' || c == '\\')) {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Shown(std::string_view cp1251) { return Escaped(cp1251, false); }

std::string Quoted(std::string_view cp1251) { return '"' + Escaped(cp1251, true) + '"'; }

void PrintLine(const std::string& utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
}

void ScenarioFail(int status, const std::string& text) {
    PrintLine("[scenario] " + text);
    std::fflush(stdout);
    std::exit(status);
}

}  // namespace scripted
