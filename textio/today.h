#pragma once
// Today's date, for the program's own texts to write.

struct CalendarDate {
    unsigned day, month, year;  // 1-31, 1-12, the full year
};

// Today's local date.
CalendarDate Today();
