/*
 * Lays a source's tags on the template's grid, left to right and then down, reusing one tag record
 * for all. The device takes the template's page layout before a page is started, and the step is
 * asked ahead of each page and once more after the last tag.
 */
#include "backends/qt/print/price_tag_pages.h"

#include <QPageLayout>
#include <QPageSize>

#include "backends/qt/print/tag_painter.h"

namespace tkprint {

QPageLayout TagPageLayout(const tk::TagTemplate& layout) {
    const QSizeF size(layout.pageWidth, layout.pageHeight);
    // ExactMatch keeps a label's own size from being replaced by a similar standard one.
    const QPageSize page = QPageSize(QPageSize::A4).size(QPageSize::Millimeter) == size
                               ? QPageSize(QPageSize::A4)
                               : QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool PaintPriceTags(QPagedPaintDevice& device, QPainter& painter, const tk::PriceTagSource& tags,
                    const tk::TagTemplate& layout, bool newPage, const TagPageStep& step) {
    device.setPageLayout(TagPageLayout(layout));
    TagPainter tagPainter(painter, layout);
    tk::PriceTag tag;
    const uint32_t count = tags.TagCount();
    const int perPage = layout.PerPage();
    for (uint32_t i = 0; i < count; ++i) {
        // With 3 columns and 18 tags a page, tag 22 gets place 4: second page, row 1, column 1,
        // counted from 0.
        const int place = int(i % perPage);
        if (place == 0) {
            if (step && !step(i, count)) return false;
            if (newPage || i > 0) device.newPage();
            tagPainter.DrawCutMarks();
        }
        tags.Tag(i, tag);
        tagPainter.Draw(layout.left + (place % layout.columns) * layout.tagWidth,
                        layout.top + (place / layout.columns) * layout.tagHeight, tag);
    }
    return !step || step(count, count);
}

}  // namespace tkprint
