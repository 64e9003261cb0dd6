#pragma once
// Pages of price tags: every tag of a source in order, a full grid a page.

#include <QPagedPaintDevice>
#include <QPainter>

#include "toolkit/printing.h"

namespace tkprint {

// Draws the tags from the painter's current page on, starting a new page
// first when `newPage`; each page is finished before the next tag is fetched.
void PaintPriceTags(QPagedPaintDevice& device, QPainter& painter, const tk::PriceTagSource& tags,
                    bool newPage);

}  // namespace tkprint
