/*
 * Turns the text of the settings file into limits, starting from the defaults and replacing a
 * value only when a line gives a valid one. Reading and parsing are separate, so the parser works
 * on any text. When a key is repeated, its last valid value stands.
 */
#include "productdb/history_config.h"

#include <charconv>
#include <string>

#include "textio/file_choice.h"
#include "textio/file_handle.h"
#include "textio/work_directory.h"

static std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    // An all-blank text must leave here, since substr from npos would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

template <typename Number>
static void TakeNumber(std::string_view text, Number& value) {
    Number parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The number must fill the whole value: "20x", an empty value, "-1" and one too large for the
    // type all leave the earlier value.
    if (error == std::errc() && end == text.data() + text.size()) value = parsed;
}

HistoryLimits ParseHistoryLimits(std::string_view text) {
    HistoryLimits limits;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // After a last line without a line feed the rest becomes empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = Trimmed(line.substr(0, equals)), value = Trimmed(line.substr(equals + 1));
        if (key == "versions") TakeNumber(value, limits.versions);
        if (key == "megabytes") TakeNumber(value, limits.megabytes);
    }
    return limits;
}

HistoryLimits ReadHistoryLimits() {
    const FileHandle file(TryOpenInput(InWorkDirectory("history.cfg").c_str()));
    if (!file) return {};
    std::string text;
    char buffer[4096];
    // A configuration of a few lines; anything past its first pages is no
    // configuration at all.
    for (size_t n; text.size() < 65536 && (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
        text.append(buffer, n);
    return ParseHistoryLimits(text);
}
