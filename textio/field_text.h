#pragma once
// Conversions between the stored digit fields and their shown form, on
// terminated 8-bit texts, in place or into the caller's buffer.

// Every blank among the first 50 characters becomes '0'.
void ZeroFillBlanks(char* text);
// 0 done, 1 failed (no terminator within 51 positions; text unchanged).
// Removes leading '0's; an empty or all-zero text becomes "0" when mode is
// '0', else the empty text.
int StripLeadingZeros(char* text, char mode);
// 0 done, 1 failed. Stored price digits (hundredths) to the shown form:
// 0000012345 -> 123.45. `result` holds at least 23 bytes.
int FormatPriceText(const char* digits, char* result);

// "%0Ns"-style helper: the text right-aligned in `width` positions with blanks
// (a longer text stays whole), written to `out` (at least max(width,len)+1
// bytes, `outSize` bounds it), then ZeroFillBlanks. Gives the length written.
unsigned RightAlignZeroFilled(const char* text, unsigned width, char* out, unsigned outSize);
