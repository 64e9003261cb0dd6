/*
 * Converts the index between its text and a vector of lines, keeping their order. Both directions
 * must agree on field order, tabs and line ends, or lines written by FormatIndex would be dropped
 * by ParseIndex. A dropped line is also gone from the text the next time the vector is written
 * back.
 */
#include "productdb/history_index.h"

#include <charconv>

const char CurrentContentsId[] = "текущий";
const char ReadyWord[] = "готов";

// The next tab-separated field of `line`, taken off its front.
static std::string_view NextField(std::string_view& line) {
    // Without a tab the whole rest is the field and `line` becomes empty, so missing fields read
    // as empty ones.
    const size_t tab = line.find('\t');
    const std::string_view field = line.substr(0, tab);
    line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    return field;
}

static bool IsDigest(std::string_view text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::vector<VersionLine> ParseIndex(std::string_view text) {
    std::vector<VersionLine> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // A "\r" left on would stick to the last field and make its count or mark invalid.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        VersionLine entry;
        entry.id = NextField(line);
        entry.sha256 = NextField(line);
        const std::string_view records = NextField(line);
        const auto [stop, error] = std::from_chars(records.data(), records.data() + records.size(), entry.records);
        const std::string_view mark = NextField(line);
        entry.ready = mark == ReadyWord;
        // An unknown mark drops the whole line; an absent one only means not ready.
        if (entry.id.empty() || !IsDigest(entry.sha256) || error != std::errc() ||
            stop != records.data() + records.size() || (!mark.empty() && !entry.ready))
            continue;
        lines.push_back(std::move(entry));
    }
    return lines;
}

std::string FormatIndex(const std::vector<VersionLine>& lines) {
    std::string text;
    for (const VersionLine& line : lines) {
        text += line.id + '\t' + line.sha256 + '\t' + std::to_string(line.records);
        if (line.ready) text += std::string("\t") + ReadyWord;
        text += "\r\n";
    }
    return text;
}
