#pragma once
// Prices as amounts: the stored price field in hundredths, and hundredths
// shown as the act prints them (123.45, -0.05, +2.00), for the differences
// and totals of the repricing act.

#include <cstdint>

// The price of a record line in hundredths (the leading digits of its field).
int64_t PriceCents(const char* line);
// Hundredths as shown; `withSign` puts + before a positive value. `out`
// holds `size` bytes (25 are enough for any sum of 60000 prices).
void CentsText(int64_t cents, bool withSign, char* out, unsigned size);
