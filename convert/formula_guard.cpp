#include "convert/formula_guard.h"

#include <string_view>

namespace {

// Whether the text, after its leading apostrophes, begins with a character a
// spreadsheet program may take for the start of a formula.
bool BeginsLikeAFormula(const std::string& text) {
    const size_t first = text.find_first_not_of('\'');
    return first != std::string::npos && std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

}  // namespace

std::string GuardedName(const std::string& name) { return BeginsLikeAFormula(name) ? "'" + name : name; }

void DropNameGuard(std::string& text) {
    if (!text.empty() && text[0] == '\'' && BeginsLikeAFormula(text)) text.erase(0, 1);
}
