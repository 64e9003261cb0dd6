#pragma once
// The repricing act: title, the two files with their dates, the table of
// price changes over as many A4 pages as it needs (the header row on each),
// the totals and the signature lines.

#include <QPagedPaintDevice>
#include <QPainter>

#include "toolkit/printing.h"

namespace tkprint {

// Draws the act from the painter's first page on; the rows are fetched one
// at a time, twice: once to measure them and count the sheets, once to draw.
void PaintRepricingAct(QPagedPaintDevice& device, QPainter& painter, const tk::RepricingSource& act);

}  // namespace tkprint
