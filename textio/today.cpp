/*
 * Splits the clock into local time; tm's month 0 and year 124 become 1 and 2024.
 */
#include "textio/today.h"

#include <ctime>

CalendarDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_mon + 1),
            static_cast<unsigned>(local.tm_year + 1900)};
}
