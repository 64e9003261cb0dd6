/*
 * Cuts the stored text at its first point, checks both halves and only then groups the rubles;
 * text that fails the check goes out unchanged with number left false.
 */
#include "backends/qt/print/price_text.h"

namespace tkprint {

namespace {

constexpr QChar NarrowNoBreakSpace(0x202F);

bool AllDigits(QStringView text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

PriceText RussianPrice(const QString& plain) {
    PriceText price;
    const qsizetype point = plain.indexOf(u'.');
    const QStringView rubles = QStringView(plain).left(point);
    const QStringView kopecks = point < 0 ? QStringView() : QStringView(plain).mid(point + 1);
    // So "12.5", "-3.00" and ".50" are all kept as stored.
    if (point < 0 || !AllDigits(rubles) || kopecks.size() != 2 || !AllDigits(kopecks)) {
        price.rubles = plain;
        return price;
    }
    price.number = true;
    price.kopecks = kopecks.toString();
    // Groups of three from the right; the first may be shorter.
    const qsizetype first = rubles.size() % 3 == 0 ? 3 : rubles.size() % 3;
    // For "1234567" first is 1, giving 1, 234, 567; for "123456" it is 3, so no empty group leads.
    price.rubles = rubles.left(first).toString();
    for (qsizetype i = first; i < rubles.size(); i += 3)
        price.rubles += NarrowNoBreakSpace + rubles.mid(i, 3).toString();
    return price;
}

}  // namespace tkprint
