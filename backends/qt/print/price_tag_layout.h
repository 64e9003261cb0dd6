#pragma once
// The price tag sheet: a grid of tags on an A4 page with cut marks in the
// margins, and the parts of one tag, in millimetres from the tag's corner.

#include "backends/qt/print/page_units.h"

namespace tkprint {

struct TagGrid {
    static constexpr int Columns = 3, Rows = 6;
    static constexpr double TagWidth = 64.0, TagHeight = 44.0;
    static constexpr double Left = (PageWidthMm - Columns * TagWidth) / 2;
    static constexpr double Top = (PageHeightMm - Rows * TagHeight) / 2;
    static constexpr double MarkGap = 1.5, MarkLength = 5.0;  // cut marks, outside the grid
    static constexpr int PerPage = Columns * Rows;
};
// The grid and its cut marks fit the page.
static_assert(TagGrid::Left >= TagGrid::MarkGap + TagGrid::MarkLength);
static_assert(TagGrid::Top >= TagGrid::MarkGap + TagGrid::MarkLength);

// Inside a tag: the name on two lines at the top, the price large in the
// middle, the barcode at the bottom left and the code and date at its right.
struct TagParts {
    static constexpr double Pad = 2.5;
    static constexpr double NameTop = 2.0, NameHeight = 9.0;
    static constexpr double RuleY = 11.5;
    static constexpr double PriceTop = 12.0, PriceHeight = 13.0;
    static constexpr double BarcodeTop = 25.5, BarcodeHeight = 16.5, BarcodeWidth = 38.0;
    static constexpr double InfoLeft = Pad + BarcodeWidth + 1.0;
};
static_assert(TagParts::BarcodeTop + TagParts::BarcodeHeight <= TagGrid::TagHeight - 1.0);
static_assert(TagParts::NameTop + TagParts::NameHeight <= TagParts::RuleY);
static_assert(TagParts::InfoLeft < TagGrid::TagWidth - TagParts::Pad);

}  // namespace tkprint
