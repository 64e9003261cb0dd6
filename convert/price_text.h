#pragma once
// Prices and taxes as spreadsheets and office programs write them, read into
// the texts the record editor's rules take.

#include <string>
#include <string_view>

// A price cell's text read as a price: a decimal comma or point with any
// number of decimals; group separators between groups of three digits (a
// blank, a no-break space, an apostrophe, or a comma or point when exactly
// three digits and another separator follow it); a currency mark before or
// after the number, with or without a blank (руб, руб., р, р., RUB, RUR, in
// any letter case, and the rouble sign as PriceTextFromUtf8 gives it); a leading minus.
struct PriceReading {
    bool read = false;   // the text is a number in one of those forms
    // Then the digits without leading zeros, a point and two decimals when
    // any were written ("123.45", "45"), "-" first when negative.
    std::string text;
    bool rounded = false;  // more than two decimals were rounded to kopecks, halves away from zero
};
PriceReading ReadPriceText(std::string_view cp1251);

// A UTF-8 price text that Windows-1251 cannot write as it is, with the
// characters of number forms it lacks put in its terms (the narrow no-break
// space as a no-break space, the rouble sign as "р."). False when other such characters
// remain.
bool PriceTextFromUtf8(std::string_view utf8, std::string& cp1251);

// Taxes of one to three digits zero-filled on the left to four ("30" is
// "0030"); any other text as it is.
std::string FilledTaxes(const std::string& text);
