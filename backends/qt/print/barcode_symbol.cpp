#include "backends/qt/print/barcode_symbol.h"

#include <zint.h>

#include <QFontMetricsF>

#include <algorithm>
#include <cstring>
#include <memory>

#include "backends/qt/print/page_units.h"

namespace tkprint {

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

// The symbol's vector drawing for `digits` with their check digit checked
// by Zint; nullptr when they make no EAN.
Symbol EncodeEan(const char* digits, int length) {
    Symbol symbol(ZBarcode_Create());
    if (!symbol) return nullptr;
    symbol->symbology = BARCODE_EANX_CHK;
    symbol->show_hrt = 1;
    // Bars 35 modules high (Zint's default is 50): on a tag's barcode area
    // the symbol then keeps about the nominal module width of 0.33 mm.
    symbol->height = 35;
    const int status = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(digits), length, 0);
    if (status >= ZINT_ERROR || !symbol->vector) return nullptr;
    return symbol;
}

Symbol EncodeStoredBarcode(const char* barcode) {
    if (std::strlen(barcode) != 13 || std::strspn(barcode, "0") == 13) return nullptr;
    if (std::strncmp(barcode, "00000", 5) == 0)
        if (Symbol eight = EncodeEan(barcode + 5, 8)) return eight;
    return EncodeEan(barcode, 13);
}

}  // namespace

const EanSymbols::Digits& EanSymbols::DigitsFont(int pixels, QPaintDevice* device) {
    auto found = fonts.find(pixels);
    if (found != fonts.end()) return found->second;
    QFont font = PageFont(10);
    font.setPixelSize(pixels);
    return fonts.emplace(pixels, Digits{font, QFontMetricsF(font, device)}).first->second;
}

bool EanSymbols::Draw(QPainter& painter, const QRectF& area, const char* barcode) {
    const Symbol symbol = EncodeStoredBarcode(barcode);
    if (!symbol) return false;
    // The vector drawing fitted into `area`, centred: bars as filled
    // rectangles, the digits in the page font at Zint's size and place.
    const zint_vector& vector = *symbol->vector;
    const double scale = std::min(area.width() / vector.width, area.height() / vector.height);
    const double left = area.x() + (area.width() - vector.width * scale) / 2;
    const double top = area.y() + (area.height() - vector.height * scale) / 2;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const zint_vector_rect* r = vector.rectangles; r; r = r->next)
        painter.drawRect(QRectF(left + r->x * scale, top + r->y * scale, r->width * scale,
                                r->height * scale));
    painter.setPen(Qt::black);
    for (const zint_vector_string* s = vector.strings; s; s = s->next) {
        const Digits& digits = DigitsFont(std::max(1, int(s->fsize * scale + 0.5)), painter.device());
        painter.setFont(digits.font);
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length);
        const double width = digits.metrics.horizontalAdvance(text);
        // Zint gives the baseline point and the alignment about it.
        const double x = left + s->x * scale;
        const double start = s->halign == 1 ? x : s->halign == 2 ? x - width : x - width / 2;
        painter.drawText(QPointF(start, top + s->y * scale), text);
    }
    painter.restore();
    return true;
}

}  // namespace tkprint
