#pragma once
// The index of a file's version history (`index.txt` in its folder): one
// line a version, oldest first, its fields separated by tabs: the version's
// name (its file name without `.tov`), the SHA-256 of its contents, its
// number of records and "готов" when these contents were found fit for
// loading. A line named "текущий" holds the mark of the file's present
// contents, which their version takes over when they are replaced.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct VersionLine {
    std::string id;
    std::string sha256;
    uint32_t records = 0;
    bool ready = false;
};

// "текущий" and "готов" (defined where they are Windows-1251).
extern const char CurrentContentsId[];
extern const char ReadyWord[];

// The lines of an index; a line that is not one (cut short by hand, say) is
// left out.
std::vector<VersionLine> ParseIndex(std::string_view text);
std::string FormatIndex(const std::vector<VersionLine>& lines);
