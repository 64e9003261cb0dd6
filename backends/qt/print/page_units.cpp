/*
 * Makes the page fonts and measures and draws text with metrics taken from the painter's own
 * device, so that text and boxes share one resolution. WrappedLineCount and DrawWrapped use the
 * same wrapping options: a height computed from the count fits what is drawn later only while both
 * keep to them.
 */
#include "backends/qt/print/page_units.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "textio/cp1251.h"

namespace tkprint {

QFont PageFont(double points, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString FromCp1251(const char* text) { return QString::fromStdString(Cp1251ToUtf8(text)); }

void DrawElided(QPainter& painter, const QRectF& box, int flags, const QString& text) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.drawText(box, flags, metrics.elidedText(text, Qt::ElideRight, box.width()));
}

namespace {

QTextOption Wrapping() {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

}  // namespace

int WrappedLineCount(QPainter& painter, double width, const QString& text) {
    QTextLayout layout(text, painter.font(), painter.device());
    layout.setTextOption(Wrapping());
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text this line takes, so it is set before the next createLine
        // goes on from there.
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    // At least 1, so a caller adding height for lines - 1 never shrinks its row.
    return std::max(lines, 1);
}

void DrawWrapped(QPainter& painter, const QRectF& box, const QString& text) {
    painter.drawText(box, text, Wrapping());
}

}  // namespace tkprint
