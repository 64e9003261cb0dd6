#pragma once
// The bulk price change: each new price is the old one times
// (1 + PERCENT / 100), rounded to the nearest multiple of the step, halves
// away from zero. Prices are whole hundredths; nothing goes through floating
// point, so every result is exact.

#include <cstdint>
#include <string>

// The largest price the ten-digit field holds, in hundredths.
inline constexpr int64_t MaxPrice = 9999999999;

// A percentage as typed ("10", "-5", "+2.5", "2,75": a sign, up to six digits,
// then optionally a point or comma and one or two digits) in hundredths of a
// percent. False for any other text.
bool ParsePercent(const std::string& text, int64_t* hundredths);

// The step texts the dialog offers ("0.01", "0.10", "1.00", "10.00") in
// hundredths; false for any other text.
bool ParseStep(const std::string& text, int64_t* hundredths);

enum class RepriceResult { Done, TooLarge, Negative };

// The new price of `price` (hundredths, 0 .. MaxPrice): Done with `result`
// set, TooLarge when it would not fit the price field, Negative when it
// would fall below zero.
RepriceResult RepricedValue(int64_t price, int64_t percent, int64_t step, int64_t* result);
