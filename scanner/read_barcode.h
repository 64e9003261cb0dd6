#pragma once
// Assembling one scanned barcode from the burst of characters the scanner sends.

enum BarcodeResult : int {
    BarcodeRead = 0,  // a barcode text (maybe empty) is in `text` (at least 14 bytes)
    NoBarcode = 1,    // nothing arrived or the burst did not end in time
};
// `carriageReturn`, when given, tells whether the burst held a carriage
// return (the scanner's Enter).
BarcodeResult ReadBarcode(char* text, bool* carriageReturn = nullptr);
