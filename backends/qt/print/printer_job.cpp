#include "backends/qt/print/printer_job.h"

#include <cups/cups.h>

#include <QPrinterInfo>

#include "backends/qt/print/document_printer.h"
#include "backends/qt/print/page_units.h"

namespace tkprint {

namespace {

// Qt hands the finished job to CUPS and keeps its answer to itself; the
// answer to the program's last request to the server is CUPS's own.
bool ServerTookJob() { return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE; }

struct NoTags : tk::PriceTagSource {
    uint32_t TagCount() const override { return 0; }
    void Tag(uint32_t, tk::PriceTag&) const override {}
};

// One job: the act (when `act`), then the tags.
tk::PrintResult PrintJob(QPrinter& printer, const tk::RepricingSource* act, const tk::PriceTagSource& tags,
                         const tk::TagTemplate& layout, const TagPageStep& step) {
    printer.setResolution(Dpi);
    printer.setFullPage(true);
    printer.setPageLayout(FirstPageLayout(act, layout));
    printer.setDocName(DocumentTitle(act));
    printer.setCreator(QStringLiteral("bdtovar"));
    QPainter painter;
    if (!painter.begin(&printer)) return tk::PrintResult::Refused;
    if (!PaintDocument(printer, painter, act, tags, layout, step)) {
        printer.abort();
        return tk::PrintResult::Cancelled;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error ||
        (printer.outputFormat() == QPrinter::NativeFormat && !ServerTookJob()))
        return tk::PrintResult::Refused;
    return tk::PrintResult::Done;
}

}  // namespace

// The act and the tags go as two jobs: a print server sets one paper for a
// whole job, and the tags are often on other paper (label sheets, a roll).
tk::PrintResult PrintWith(QPrinter& printer, const tk::RepricingSource* act,
                          const tk::PriceTagSource& tags, const tk::TagTemplate& layout,
                          const TagPageStep& step) {
    if (act && tags.TagCount() > 0) {
        const tk::PrintResult actJob = PrintJob(printer, act, NoTags(), layout, {});
        return actJob == tk::PrintResult::Done ? PrintJob(printer, nullptr, tags, layout, step) : actJob;
    }
    return PrintJob(printer, act, tags, layout, step);
}

tk::PrintResult PrintOn(const QString& printerName, const tk::RepricingSource* act,
                        const tk::PriceTagSource& tags, const tk::TagTemplate& layout,
                        const TagPageStep& step) {
    if (QPrinterInfo::printerInfo(printerName).isNull()) return tk::PrintResult::NoSuchPrinter;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    if (!printer.isValid()) return tk::PrintResult::NoSuchPrinter;
    return PrintWith(printer, act, tags, layout, step);
}

}  // namespace tkprint
