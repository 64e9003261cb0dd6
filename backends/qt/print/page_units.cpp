#include "backends/qt/print/page_units.h"

#include <QFontMetricsF>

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

}  // namespace tkprint
