#pragma once
// A price as a Russian price tag sets it: the rubles in groups of three
// digits parted by a narrow no-break space, a decimal comma, the kopecks:
// "1 234 567,89".

#include <QString>

namespace tkprint {

struct PriceText {
    QString rubles;   // "1 234 567"
    QString kopecks;  // "89"
    bool number = false;  // false: `rubles` holds the stored text as it is
    QString OneLine() const { return number ? rubles + QChar(u',') + kopecks : rubles; }
};

// The parts of a price given as "123.45" (digits, a point, two digits);
// any other text is kept whole, as stored.
PriceText RussianPrice(const QString& plain);

}  // namespace tkprint
