/*
 * Reads a stored price as hundredths and prints hundredths as signed decimal text.
 */
#include "convert/price_amounts.h"

#include <cstdio>
#include <cstring>

#include "productdb/field_values.h"

int64_t PriceCents(const char* line) { return ReadStoredPrice(line).kopecks; }

void CentsText(int64_t cents, bool withSign, char* out, unsigned size) {
    const char* sign = cents < 0 ? "-" : (withSign && cents > 0 ? "+" : "");
    // Negated as unsigned, since the lowest int64_t has no positive counterpart; -5 gives 5,
    // printed as -0.05.
    const uint64_t magnitude = cents < 0 ? -static_cast<uint64_t>(cents) : cents;
    std::snprintf(out, size, "%s%llu.%02llu", sign, static_cast<unsigned long long>(magnitude / 100),
                  static_cast<unsigned long long>(magnitude % 100));
}
