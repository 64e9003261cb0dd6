#pragma once
// The price tag templates, as data: the page, the grid of tags on it and the
// parts of one tag, in millimetres from the tag's corner, with their type
// sizes in points. The logic chooses a template by its name; the back-end's
// printer draws the tags from it.

#include <cstdint>

namespace tk {

// A part of a tag; a width of 0 is a part the template does not show.
struct TagBox {
    double x, y, width, height;
    constexpr bool Shown() const { return width > 0; }
};

struct TagTemplate {
    const char* name;              // as on the command line and in print.cfg
    double pageWidth, pageHeight;  // the page, one label for a thermal roll
    int columns, rows;             // tags on a page
    double left, top;              // the first tag's corner on the page
    double tagWidth, tagHeight;
    bool cutMarks;  // short lines in the margins along every cut
    bool frame;     // a hair-line frame around each tag
    TagBox nameBox;  // the product's name
    int nameLines;  // the name wraps to at most this many lines
    double namePoints;
    double ruleY;  // a line under the name; 0 none
    // The price, as large as fits between priceMinPoints and pricePoints;
    // "руб." at currencyPoints beside it.
    TagBox price;
    double pricePoints, priceMinPoints, currencyPoints;
    TagBox barcode;
    TagBox code, date;  // right-aligned, code at the top, date at the bottom
    double infoPoints;
    // One tag per page: the page is the label.
    constexpr bool Thermal() const { return columns * rows == 1; }
    constexpr int PerPage() const { return columns * rows; }
};

// Every template, the first the default.
extern const TagTemplate TagTemplates[];
extern const uint32_t TagTemplateCount;
const TagTemplate& DefaultTagTemplate();
// The template of that name; nullptr when there is none.
const TagTemplate* FindTagTemplate(const char* name);

}  // namespace tk
