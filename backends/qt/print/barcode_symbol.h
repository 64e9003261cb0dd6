#pragma once
// The EAN symbol of a stored 13-digit barcode, drawn by the Zint barcode
// library into a painter: EAN-8 when the first five digits are zeros and the
// last eight make a valid EAN-8, else EAN-13 when the thirteen digits do.

#include <QPainter>
#include <QRectF>

namespace tkprint {

// Draws the symbol with its digits, as large as fits `area` and centred in
// it. False, with nothing drawn, when the digits make no valid EAN (a wrong
// check digit, a non-digit, all zeros).
bool DrawEanSymbol(QPainter& painter, const QRectF& area, const char* barcode);

}  // namespace tkprint
