#pragma once
// Pages of price tags laid out by a template: every tag of a source in
// order, a full grid a page (one tag a page for a thermal label).

#include <QPagedPaintDevice>
#include <QPainter>

#include "toolkit/printing.h"

namespace tkprint {

// Draws the tags from the painter's current page on, starting a new page
// first when `newPage`; each page is finished before the next tag is
// fetched. The device's page layout is the template's from here on.
void PaintPriceTags(QPagedPaintDevice& device, QPainter& painter, const tk::PriceTagSource& tags,
                    const tk::TagTemplate& layout, bool newPage);

// The page of the template, without margins.
QPageLayout TagPageLayout(const tk::TagTemplate& layout);

}  // namespace tkprint
