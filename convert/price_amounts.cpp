#include "convert/price_amounts.h"

#include <cstdio>
#include <cstring>

#include "productdb/record_layout.h"

int64_t PriceCents(const char* line) {
    const size_t length = strnlen(line, RecordLength);
    int64_t cents = 0;
    for (size_t i = PriceField.offset; i < length && i < PriceField.offset + PriceField.width; ++i) {
        if (line[i] < '0' || line[i] > '9') break;
        cents = cents * 10 + (line[i] - '0');
    }
    return cents;
}

void CentsText(int64_t cents, bool withSign, char* out, unsigned size) {
    const char* sign = cents < 0 ? "-" : (withSign && cents > 0 ? "+" : "");
    const uint64_t magnitude = cents < 0 ? -static_cast<uint64_t>(cents) : cents;
    std::snprintf(out, size, "%s%llu.%02llu", sign, static_cast<unsigned long long>(magnitude / 100),
                  static_cast<unsigned long long>(magnitude % 100));
}
