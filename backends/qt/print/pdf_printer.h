#pragma once
// The toolkit's printer on Qt: the act and the price tags as a PDF file,
// drawn with QPainter on a QPdfWriter. Needs a QGuiApplication (the fonts).

#include "toolkit/printing.h"

namespace tkprint {

class PdfPrinter : public tk::Printer {
public:
    bool WriteRepricing(const tk::RepricingSource& act, const char* path) override;
    bool WritePriceTags(const tk::PriceTagSource& tags, const char* path) override;
};

}  // namespace tkprint
