#pragma once
// A document sent to a printer of the print server through Qt Print Support
// (QPrinter over CUPS), one page of the template a sheet or a label.

#include <QPrinter>
#include <QString>

#include "backends/qt/print/price_tag_pages.h"
#include "toolkit/printing.h"

namespace tkprint {

// Prints on the printer of that name. NoSuchPrinter when the server has
// none; Refused when the printer does not take the job; Cancelled, the job
// dropped, when `step` stopped the tags.
tk::PrintResult PrintOn(const QString& printerName, const tk::RepricingSource* act,
                        const tk::PriceTagSource& tags, const tk::TagTemplate& layout,
                        const TagPageStep& step = {});

// Prints on a printer already set up (by the system's print dialog): the
// act and the tags as two jobs, each on its own paper.
tk::PrintResult PrintWith(QPrinter& printer, const tk::RepricingSource* act,
                          const tk::PriceTagSource& tags, const tk::TagTemplate& layout,
                          const TagPageStep& step = {});

}  // namespace tkprint
