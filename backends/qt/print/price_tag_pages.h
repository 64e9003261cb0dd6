#pragma once
// Pages of price tags laid out by a template: every tag of a source in
// order, a full grid a page (one tag a page for a thermal label).

#include <QPagedPaintDevice>
#include <QPainter>
#include <cstdint>
#include <functional>

#include "toolkit/printing.h"

namespace tkprint {

// Told before each page of tags is drawn: the tags drawn so far and all of
// them. False stops the drawing there (the user cancelled it).
using TagPageStep = std::function<bool(uint32_t done, uint32_t total)>;

// Draws the tags from the painter's current page on, starting a new page
// first when `newPage`; each page is finished before the next tag is
// fetched. The device's page layout is the template's from here on. False
// when `step` (if any) stopped it.
bool PaintPriceTags(QPagedPaintDevice& device, QPainter& painter, const tk::PriceTagSource& tags,
                    const tk::TagTemplate& layout, bool newPage, const TagPageStep& step = {});

// The page of the template, without margins.
QPageLayout TagPageLayout(const tk::TagTemplate& layout);

}  // namespace tkprint
