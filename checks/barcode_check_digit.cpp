/*
 * Sorts a zero-filled barcode by its number of leading zeros and works out its last digit from the
 * twelve before it.
 */
#include "checks/barcode_check_digit.h"

#include "productdb/record_layout.h"

static constexpr unsigned Width = BarcodeField.width;

BarcodeKind ClassifyBarcode(const char* digits13) {
    unsigned zeros = 0;
    while (zeros < Width && digits13[zeros] == '0') ++zeros;
    const unsigned significant = Width - zeros;
    if (significant == 0) return BarcodeKind::None;
    if (significant < 8) return BarcodeKind::Short;
    if (significant == Width && digits13[0] == '2') return BarcodeKind::InStore;
    return BarcodeKind::Checked;
}

char ExpectedCheckDigit(const char* digits13) {
    unsigned sum = 0, weight = 3;
    for (unsigned i = Width - 1; i-- > 0; weight = 4 - weight)
        sum += static_cast<unsigned>(digits13[i] - '0') * weight;
    // A sum of 89 gives 10 - 9 = 1; the outer modulo turns 10 into 0 when the sum ends in 0.
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}
