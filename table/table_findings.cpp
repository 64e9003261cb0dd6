#include "table/table_findings.h"

#include <algorithm>

namespace {

// The lines about the slot: a run within `lines`, which are in record order.
auto LinesOf(const std::vector<TableFinding>& lines, uint32_t slot) {
    return std::equal_range(lines.begin(), lines.end(), TableFinding{slot, {}},
                            [](const TableFinding& a, const TableFinding& b) { return a.slot < b.slot; });
}

}  // namespace

bool TableFindings::Has(uint32_t slot) const {
    const auto [first, last] = LinesOf(lines, slot);
    return first != last;
}

std::string TableFindings::TextsOf(uint32_t slot) const {
    const auto [first, last] = LinesOf(lines, slot);
    std::string texts;
    for (auto it = first; it != last; ++it) {
        if (!texts.empty()) texts += '\n';
        texts += it->text;
    }
    return texts;
}
