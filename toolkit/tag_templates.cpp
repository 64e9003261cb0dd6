#include "toolkit/tag_templates.h"

#include <cstring>

namespace tk {

namespace {

constexpr double A4Width = 210.0, A4Height = 297.0;

// Each part lies inside its tag and the tags inside the page.
constexpr bool Inside(const TagBox& box, const TagTemplate& t) {
    return !box.Shown() || (box.x >= 0 && box.y >= 0 && box.x + box.width <= t.tagWidth &&
                            box.y + box.height <= t.tagHeight);
}
constexpr bool Fits(const TagTemplate& t) {
    return Inside(t.nameBox, t) && Inside(t.price, t) && Inside(t.barcode, t) && Inside(t.code, t) &&
           Inside(t.date, t) && t.left >= 0 && t.top >= 0 &&
           t.left + t.columns * t.tagWidth <= t.pageWidth + 1e-9 &&
           t.top + t.rows * t.tagHeight <= t.pageHeight + 1e-9 && t.nameLines >= 1 &&
           t.priceMinPoints <= t.pricePoints;
}

// A sheet of 3 x 6 tags of 64 x 44 mm, cut along the marks.
constexpr TagTemplate A4Of18{
    "a4-18", A4Width, A4Height, 3, 6, (A4Width - 3 * 64.0) / 2, (A4Height - 6 * 44.0) / 2,
    64.0, 44.0, true, true,
    {2.5, 1.5, 59.0, 9.5}, 2, 9.0, 11.5,
    {2.5, 12.0, 59.0, 13.0}, 30.0, 12.0, 10.0,
    {2.0, 25.5, 38.0, 16.5},
    {41.5, 27.5, 20.0, 4.0}, {41.5, 34.5, 20.0, 4.0}, 8.0};

// A sheet of 40 self-adhesive labels of 52.5 x 29.7 mm, edge to edge.
constexpr TagTemplate A4Of40{
    "a4-40", A4Width, A4Height, 4, 10, 0.0, 0.0, 52.5, 29.7, false, false,
    {2.0, 1.2, 48.5, 6.6}, 2, 7.0, 8.2,
    {2.0, 8.5, 48.5, 9.0}, 22.0, 9.0, 7.0,
    {1.5, 17.8, 33.0, 11.2},
    {35.0, 19.0, 15.5, 3.0}, {35.0, 25.0, 15.5, 3.0}, 6.0};

// One label of a 58 mm thermal roll.
constexpr TagTemplate Label58x40{
    "label-58x40", 58.0, 40.0, 1, 1, 0.0, 0.0, 58.0, 40.0, false, false,
    {2.0, 1.5, 54.0, 8.5}, 2, 8.0, 10.5,
    {2.0, 11.0, 54.0, 12.0}, 28.0, 10.0, 9.0,
    {1.5, 23.5, 36.0, 15.5},
    {38.5, 25.0, 17.5, 3.5}, {38.5, 33.5, 17.5, 3.5}, 7.0};

// One small label of a 40 mm thermal roll: name, price, barcode and code.
constexpr TagTemplate Label40x30{
    "label-40x30", 40.0, 30.0, 1, 1, 0.0, 0.0, 40.0, 30.0, false, false,
    {1.5, 1.0, 37.0, 6.4}, 2, 6.5, 0.0,
    {1.5, 7.6, 37.0, 8.4}, 20.0, 8.0, 6.5,
    {1.0, 16.5, 30.0, 13.0},
    {31.0, 18.0, 8.0, 2.8}, {0, 0, 0, 0}, 5.0};

static_assert(Fits(A4Of18) && Fits(A4Of40) && Fits(Label58x40) && Fits(Label40x30));

}  // namespace

const TagTemplate TagTemplates[] = {A4Of18, A4Of40, Label58x40, Label40x30};
const uint32_t TagTemplateCount = sizeof TagTemplates / sizeof TagTemplates[0];

const TagTemplate& DefaultTagTemplate() { return TagTemplates[0]; }

const TagTemplate* FindTagTemplate(const char* name) {
    for (const TagTemplate& t : TagTemplates)
        if (std::strcmp(t.name, name) == 0) return &t;
    return nullptr;
}

}  // namespace tk
