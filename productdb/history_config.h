#pragma once
// The bound of each common file's version history, from `history.cfg` in the
// work directory: key=value lines, `versions=` the most versions kept (200
// when not given) and `megabytes=` the most room they take together (500).
// Either at 0 turns the history off. A line that is not one of these, or a
// value that is no number, leaves the default.

#include <cstdint>
#include <string_view>

struct HistoryLimits {
    uint32_t versions = 200;
    uint64_t megabytes = 500;
    bool Off() const { return versions == 0 || megabytes == 0; }
    uint64_t Bytes() const { return megabytes * 1024 * 1024; }
};

HistoryLimits ParseHistoryLimits(std::string_view text);
// The limits of `history.cfg` in the work directory (the defaults without one).
HistoryLimits ReadHistoryLimits();
