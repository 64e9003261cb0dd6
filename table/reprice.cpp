/*
 * Turns a typed percent and rounding step into whole hundredths and applies them to a price in
 * integer arithmetic, without floating-point error.
 */
#include "table/reprice.h"

#include <utility>

#include "textio/digits.h"

bool ParsePercent(const std::string& text, int64_t* hundredths) {
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
    int64_t whole = 0, fraction = 0;
    unsigned digits = 0, decimals = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits)
        whole = whole * 10 + (text[i] - '0');
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++decimals)
            fraction = fraction * 10 + (text[i] - '0');
        if (decimals == 0 || decimals > 2) return false;
    }
    // Any leftover character, such as a blank or a percent sign, refuses the text, as does a
    // missing whole part: "0.5" passes, ".5" does not.
    if (i != text.size() || digits == 0 || digits > 6) return false;
    // A single decimal counts tenths: "-2,5" becomes 2 * 100 + 50, negated to -250.
    if (decimals == 1) fraction *= 10;
    *hundredths = (negative ? -1 : 1) * (whole * 100 + fraction);
    return true;
}

bool ParseStep(const std::string& text, int64_t* hundredths) {
    const std::pair<const char*, int64_t> steps[] = {{"0.01", 1}, {"0.10", 10}, {"1.00", 100}, {"10.00", 1000}};
    for (const auto& [word, value] : steps) {
        // Only the exact spelling matches, so "0.1" is refused and the output stays untouched.
        if (text != word) continue;
        *hundredths = value;
        return true;
    }
    return false;
}

RepriceResult RepricedValue(int64_t price, int64_t percent, int64_t step, int64_t* result) {
    // price * (1 + percent / 10000) in units of 1/10000 hundredth: at most
    // about 10^10 * 10^8, well inside 64 bits.
    const int64_t scaled = price * (10000 + percent);
    // A cut of exactly 100 percent gives 0 and passes.
    if (scaled < 0) return RepriceResult::Negative;
    const int64_t divisor = 10000 * step;
    // Price 12345, percent 250, step 10: (126536250 + 50000) / 100000 = 1265, times 10 is 12650.
    const int64_t rounded = (scaled + divisor / 2) / divisor * step;  // halves up, all values >= 0
    if (rounded > MaxPrice) return RepriceResult::TooLarge;
    *result = rounded;
    return RepriceResult::Done;
}
