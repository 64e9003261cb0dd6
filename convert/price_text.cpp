#include "convert/price_text.h"

#include <algorithm>
#include <array>

#include "convert/header_mapping.h"
#include "textio/cp1251.h"
#include "textio/digits.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\xA0'; }
// A character that may stand between groups of digits.
bool IsSeparator(char c) { return c == ' ' || c == '\xA0' || c == '\'' || c == ',' || c == '.'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The currency marks, folded, the longer of two alike first.
constexpr std::array<std::string_view, 6> CurrencyMarks = {"руб.", "руб", "р.", "р", "rub", "rur"};

// The text without one currency mark before or after the number.
std::string_view WithoutCurrency(std::string_view text) {
    const std::string folded = FoldedText(std::string(text));
    const std::string_view f = folded;
    for (std::string_view mark : CurrencyMarks) {
        if (f.size() > mark.size() && f.substr(f.size() - mark.size()) == mark)
            return Trimmed(text.substr(0, text.size() - mark.size()));
        if (f.size() > mark.size() && f.substr(0, mark.size()) == mark)
            return Trimmed(text.substr(mark.size()));
    }
    return text;
}

// Whether the comma or point at `i` separates groups: exactly three digits
// and then another separator follow it.
bool GroupingPunctuation(std::string_view text, size_t i) {
    if (i + 4 >= text.size()) return false;
    return IsDigit(text[i + 1]) && IsDigit(text[i + 2]) && IsDigit(text[i + 3]) && IsSeparator(text[i + 4]);
}

// The digits of a number: whole part and decimals as written.
struct Digits {
    std::string whole, decimals;
};

bool SplitNumber(std::string_view text, Digits& d) {
    bool point = false;
    size_t groups = 0, inGroup = 0;  // groups closed by a separator, digits of the open one
    const auto closeGroup = [&] {
        const bool fits = groups == 0 ? inGroup >= 1 && inGroup <= 3 : inGroup == 3;
        ++groups;
        inGroup = 0;
        return fits;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            (point ? d.decimals : d.whole).push_back(c);
            ++inGroup;
        } else if (point) {
            return false;  // only digits after the decimal separator
        } else if ((c == ',' || c == '.') && !GroupingPunctuation(text, i)) {
            if (groups > 0 && inGroup != 3) return false;
            point = true;
        } else if (!IsSeparator(c) || !closeGroup()) {
            return false;
        }
    }
    if (!point && groups > 0 && inGroup != 3) return false;
    return !d.whole.empty() || !d.decimals.empty();
}

// Adds one to a text of decimal digits.
void Increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Whether the decimals past the second differ from what rounding makes of
// them by less than 0.000001 (the noise of a binary floating-point value).
bool FloatNoise(std::string_view dropped, bool up) {
    std::string first(dropped.substr(0, 4));
    first.resize(4, '0');
    if (!up) return first == "0000";
    return first == "9999" && dropped.find_first_not_of('0', 4) != std::string_view::npos;
}

}  // namespace

PriceReading ReadPriceText(std::string_view cp1251) {
    PriceReading result;
    std::string_view text = WithoutCurrency(Trimmed(cp1251));
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text = Trimmed(text.substr(1));
    Digits d;
    if (!SplitNumber(text, d)) return result;
    if (d.whole.empty()) d.whole.push_back('0');
    std::string cents = d.whole + d.decimals.substr(0, 2);
    cents.append(2 - std::min<size_t>(d.decimals.size(), 2), '0');
    if (d.decimals.size() > 2) {
        const std::string_view dropped = std::string_view(d.decimals).substr(2);
        const bool up = dropped.front() >= '5';
        if (up) Increment(cents);
        result.rounded = !FloatNoise(dropped, up);
    }
    cents.erase(0, std::min(cents.find_first_not_of('0'), cents.size() - 3));  // "0.05" keeps its 0
    result.read = true;
    result.text.assign(negative ? 1 : 0, '-');
    result.text.append(cents, 0, cents.size() - 2);
    // Whole units stay whole, so that a price too long for its field meets
    // the same rule as one typed into the editor.
    if (!d.decimals.empty()) {
        result.text += '.';
        result.text.append(cents, cents.size() - 2, 2);
    }
    return result;
}

bool PriceTextFromUtf8(std::string_view utf8, std::string& cp1251) {
    static constexpr std::string_view Rouble = "\xE2\x82\xBD", NarrowBlank = "\xE2\x80\xAF";
    std::string put;
    for (size_t i = 0; i < utf8.size();) {
        if (utf8.substr(i, 3) == Rouble) {
            put += "\xD1\x80.";  // р.
            i += 3;
        } else if (utf8.substr(i, 3) == NarrowBlank) {
            put += "\xC2\xA0";  // the no-break space
            i += 3;
        } else {
            put += utf8[i++];
        }
    }
    return Utf8ToCp1251(put, cp1251);
}

std::string FilledTaxes(const std::string& text) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return text;
    return std::string(4 - text.size(), '0') + text;
}
