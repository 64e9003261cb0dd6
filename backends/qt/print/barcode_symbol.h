#pragma once
// The EAN symbol of a stored 13-digit barcode, drawn by the Zint barcode
// library into a painter: EAN-8 when the first five digits are zeros and the
// last eight make a valid EAN-8, else EAN-13 when the thirteen digits do (a
// UPC-A is the EAN-13 with a leading zero).

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <map>

namespace tkprint {

class EanSymbols {
public:
    // Draws the symbol with its digits, as large as fits `area` and centred
    // in it. False, with nothing drawn, when the digits make no valid EAN (a
    // wrong check digit, a non-digit, all zeros).
    bool Draw(QPainter& painter, const QRectF& area, const char* barcode);

private:
    // The digits' font at a pixel size and its metrics, made once for all
    // the symbols of a document (one painter's device).
    struct Digits {
        QFont font;
        QFontMetricsF metrics;
    };
    const Digits& DigitsFont(int pixels, QPaintDevice* device);
    std::map<int, Digits> fonts;
};

}  // namespace tkprint
