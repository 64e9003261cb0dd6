#pragma once
// Conversions between the stored digit fields and their shown form, on
// terminated 8-bit texts, in place or into the caller's buffer.

// Every blank among the first 50 characters becomes '0'.
void ZeroFillBlanks(char* text);
// The two ends of a conversion: TextConverted, or TextTooLong when the text
// has no terminator within the conversion's limit (nothing is changed).
enum TextResult : int { TextConverted = 0, TextTooLong = 1 };

// Removes leading '0's; an empty or all-zero text becomes "0" when mode is
// '0', else the empty text. Limit: 51 positions.
TextResult StripLeadingZeros(char* text, char mode);
// Stored price digits (hundredths) to the shown form: 0000012345 -> 123.45.
// `result` holds at least 23 bytes. Limit: 22 positions.
TextResult FormatPriceText(const char* digits, char* result);

// "%0Ns"-style helper: the text right-aligned in `width` positions with blanks
// (a longer text stays whole), written to `out` (at least max(width,len)+1
// bytes, `outSize` bounds it), then ZeroFillBlanks. Gives the length written.
unsigned RightAlignZeroFilled(const char* text, unsigned width, char* out, unsigned outSize);
