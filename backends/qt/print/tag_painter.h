#pragma once
// One price tag drawn by a template. The price is always drawn whole: its
// type shrinks to the price box down to the template's least size, below
// which the rubles and the kopecks take a line each; the name wraps to the
// template's lines and ends with "…" when it still does not fit. Fonts and
// their metrics are made once per size for the whole document, so drawing a
// tag lays out only its name.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <map>

#include "toolkit/printing.h"
#include "backends/qt/print/barcode_symbol.h"

namespace tkprint {

class TagPainter {
public:
    TagPainter(QPainter& painter, const tk::TagTemplate& layout);
    // The tag with its corner at (x, y) mm on the page.
    void Draw(double x, double y, const tk::PriceTag& tag);
    // Cut marks around the page's grid, when the template has them.
    void DrawCutMarks();

private:
    struct Sized {
        QFont font;
        QFontMetricsF metrics;
    };
    // The font of `points` (bold or not), made once.
    const Sized& Font(double points, bool bold);
    // The largest size not above `most` at which `text` takes at most
    // `width` and `height` (pixels) in the font of `most`.
    double FittingPoints(const QString& text, double most, bool bold, double width, double height);

    void DrawName(const QRectF& box, const QString& name);
    void DrawPrice(const QRectF& box, const QString& plain);
    // `text` on the baseline `y`, its right end at `right`; `width` its
    // advance when known.
    void DrawRightAligned(const Sized& font, double right, double baseline, const QString& text,
                          double width = -1);
    double RublesWidth();  // "руб." in the currency's size, measured once
    void DrawDate(const QRectF& box);
    // `text` in `box`, right-aligned, at the top or at the bottom, its type
    // made smaller when it is too wide.
    void DrawInfo(const QRectF& box, const QString& text, bool top);
    void DrawBarcode(const QRectF& box, const char* barcode);

    QPainter& painter;
    const tk::TagTemplate& layout;
    const QString date;
    std::map<int, Sized> fonts;  // by tenths of a point, bold ones negative
    double rublesWidth = -1;
    const Sized* dateFont = nullptr;  // in `fonts`, set by the first tag
    double dateWidth = 0;
    EanSymbols symbols;
};

}  // namespace tkprint
