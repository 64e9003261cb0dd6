#include "backends/qt/print/price_tag_pages.h"

#include <QDate>
#include <cstring>

#include "backends/qt/print/barcode_symbol.h"
#include "backends/qt/print/price_tag_layout.h"

namespace tkprint {

namespace {

// Short lines in the margins on the line of every cut, outside the grid.
void DrawCutMarks(QPainter& painter) {
    using G = TagGrid;
    painter.setPen(QPen(Qt::black, Mm(0.2)));
    const double right = G::Left + G::Columns * G::TagWidth;
    const double bottom = G::Top + G::Rows * G::TagHeight;
    for (int c = 0; c <= G::Columns; ++c) {
        const double x = Mm(G::Left + c * G::TagWidth);
        painter.drawLine(QPointF(x, Mm(G::Top - G::MarkGap - G::MarkLength)),
                         QPointF(x, Mm(G::Top - G::MarkGap)));
        painter.drawLine(QPointF(x, Mm(bottom + G::MarkGap)),
                         QPointF(x, Mm(bottom + G::MarkGap + G::MarkLength)));
    }
    for (int r = 0; r <= G::Rows; ++r) {
        const double y = Mm(G::Top + r * G::TagHeight);
        painter.drawLine(QPointF(Mm(G::Left - G::MarkGap - G::MarkLength), y),
                         QPointF(Mm(G::Left - G::MarkGap), y));
        painter.drawLine(QPointF(Mm(right + G::MarkGap), y),
                         QPointF(Mm(right + G::MarkGap + G::MarkLength), y));
    }
}

void DrawTag(QPainter& painter, double x, double y, const tk::PriceTag& tag, const QString& date) {
    using P = TagParts;
    const double inner = TagGrid::TagWidth - 2 * P::Pad;
    // A hair-line frame to cut along.
    painter.setPen(QPen(Qt::gray, Mm(0.1)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(MmRect(x, y, TagGrid::TagWidth, TagGrid::TagHeight));

    painter.setPen(Qt::black);
    painter.setFont(PageFont(9, true));
    painter.drawText(MmRect(x + P::Pad, y + P::NameTop, inner, P::NameHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, FromCp1251(tag.name));
    painter.setPen(QPen(Qt::black, Mm(0.2)));
    painter.drawLine(QPointF(Mm(x + P::Pad), Mm(y + P::RuleY)),
                     QPointF(Mm(x + TagGrid::TagWidth - P::Pad), Mm(y + P::RuleY)));

    const QRectF priceBox = MmRect(x + P::Pad, y + P::PriceTop, inner - 11, P::PriceHeight);
    painter.setFont(PageFont(30, true));
    painter.drawText(priceBox, Qt::AlignRight | Qt::AlignVCenter, FromCp1251(tag.price));
    painter.setFont(PageFont(10));
    painter.drawText(MmRect(x + TagGrid::TagWidth - P::Pad - 10, y + P::PriceTop, 10,
                            P::PriceHeight - 2.5),
                     Qt::AlignRight | Qt::AlignBottom, QStringLiteral("руб."));

    const QRectF barcodeBox = MmRect(x + P::Pad - 0.5, y + P::BarcodeTop, P::BarcodeWidth, P::BarcodeHeight);
    // A barcode of zeros is a record without one: the tag shows none.
    const bool none = std::strspn(tag.barcode, "0") == std::strlen(tag.barcode);
    if (!none && !DrawEanSymbol(painter, barcodeBox, tag.barcode)) {
        painter.setFont(PageFont(9));
        painter.drawText(barcodeBox, Qt::AlignCenter, FromCp1251(tag.barcode));
    }
    painter.setFont(PageFont(8));
    const QRectF info = MmRect(x + P::InfoLeft, y + P::BarcodeTop + 2, TagGrid::TagWidth - P::InfoLeft - P::Pad,
                               P::BarcodeHeight - 4);
    painter.drawText(info, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("Код %1").arg(FromCp1251(tag.code)));
    painter.drawText(info, Qt::AlignRight | Qt::AlignBottom, date);
}

}  // namespace

void PaintPriceTags(QPagedPaintDevice& device, QPainter& painter, const tk::PriceTagSource& tags,
                    bool newPage) {
    const QString date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    tk::PriceTag tag;
    const uint32_t count = tags.TagCount();
    for (uint32_t i = 0; i < count; ++i) {
        const int place = int(i % TagGrid::PerPage);
        if (place == 0) {
            if (newPage || i > 0) device.newPage();
            DrawCutMarks(painter);
        }
        tags.Tag(i, tag);
        DrawTag(painter, TagGrid::Left + (place % TagGrid::Columns) * TagGrid::TagWidth,
                TagGrid::Top + (place / TagGrid::Columns) * TagGrid::TagHeight, tag, date);
    }
}

}  // namespace tkprint
