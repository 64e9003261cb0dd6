#pragma once
// The toolkit's printer on Qt: the act and the price tags drawn with
// QPainter, on a QPdfWriter for a PDF file or on a QPrinter for a printer of
// the print server (CUPS). Needs a QGuiApplication (the fonts).

#include <QPagedPaintDevice>
#include <QPainter>

#include "backends/qt/print/price_tag_pages.h"
#include "toolkit/printing.h"

namespace tkprint {

class DocumentPrinter : public tk::Printer {
public:
    tk::PrintResult Print(const tk::RepricingSource* act, const tk::PriceTagSource& tags,
                          const tk::PrintTarget& target) override;

protected:
    // The same, `step` told before each page of tags (Cancelled when it stops).
    tk::PrintResult PrintStepped(const tk::RepricingSource* act, const tk::PriceTagSource& tags,
                                 const tk::PrintTarget& target, const TagPageStep& step);
};

// The document's pages on a device already painted on: the act (when
// `act`), then the tags on `layout`'s pages, `step` told before each page of
// them. False when the step stopped the drawing.
bool PaintDocument(QPagedPaintDevice& device, QPainter& painter, const tk::RepricingSource* act,
                   const tk::PriceTagSource& tags, const tk::TagTemplate& layout, const TagPageStep& step = {});
// The first page's layout and the title of that document.
QPageLayout FirstPageLayout(const tk::RepricingSource* act, const tk::TagTemplate& layout);
QString DocumentTitle(const tk::RepricingSource* act);

}  // namespace tkprint
