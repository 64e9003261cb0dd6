#pragma once
// Millimetres on a printed page, the page's fonts and the program's
// Windows-1251 texts as QString, shared by the act and the price tags.

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace tkprint {

// The writer's resolution: fine enough for bars of a fraction of a millimetre.
inline constexpr int Dpi = 600;
inline constexpr double PageWidthMm = 210.0, PageHeightMm = 297.0;  // A4

inline constexpr double Mm(double mm) { return mm * Dpi / 25.4; }
inline QRectF MmRect(double x, double y, double w, double h) {
    return QRectF(Mm(x), Mm(y), Mm(w), Mm(h));
}

// The printed font at `points`.
QFont PageFont(double points, bool bold = false);
QString FromCp1251(const char* text);
// The text drawn in `box` with the flags, shortened with "…" when one line
// of it would not fit.
void DrawElided(QPainter& painter, const QRectF& box, int flags, const QString& text);
// The lines the text takes at the painter's font in `width`, broken at
// blanks and, in a word wider than the line, anywhere; and the text drawn so
// from the box's top left corner.
int WrappedLineCount(QPainter& painter, double width, const QString& text);
void DrawWrapped(QPainter& painter, const QRectF& box, const QString& text);

}  // namespace tkprint
