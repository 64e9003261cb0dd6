#pragma once
// What a stored 13-digit barcode is, and the check digit of EAN-8, UPC-A and
// EAN-13 codes, which are all stored zero-filled to 13 digits.

enum class BarcodeKind {
    None,     // zeros only: the record has no barcode
    Short,    // 1 to 7 digits after the leading zeros: a shop's own short code
    Checked,  // 8 or more digits after the leading zeros: it carries a check digit
    InStore,  // 13 digits beginning with 2: a shop's own in-store or weight code, checked all the same
};

// The kind of a barcode field of 13 digits (the caller has seen that they
// are all digits).
BarcodeKind ClassifyBarcode(const char* digits13);

// The check digit the last digit of `digits13` should be: the other digits,
// from the rightmost leftwards, weighted 3, 1, 3, 1, ...; the digit is
// (10 - sum mod 10) mod 10. Leading zeros add nothing, so one rule fits
// EAN-8, UPC-A and EAN-13.
char ExpectedCheckDigit(const char* digits13);
