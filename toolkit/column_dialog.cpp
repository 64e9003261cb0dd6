/*
 * Converts between zero-based columns and letters, a base-26 numbering without a zero digit.
 */
#include "toolkit/column_dialog.h"

namespace tk {

std::string ColumnLetters(int column) {
    std::string letters;
    // Last letter first: column 27 starts at n = 28, giving B, then n = 1 puts A before it.
    for (int n = column + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    return letters;
}

int ColumnOfLetters(const std::string& letters) {
    // Three letters keep n small: ZZZ gives 18277.
    if (letters.empty() || letters.size() > 3) return -1;
    int n = 0;
    for (char c : letters) {
        if (c < 'A' || c > 'Z') return -1;
        n = n * 26 + (c - 'A' + 1);
    }
    return n - 1;
}

}  // namespace tk
