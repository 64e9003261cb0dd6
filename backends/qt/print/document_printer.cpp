#include "backends/qt/print/document_printer.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "textio/safe_write.h"
#include "backends/qt/print/page_units.h"
#include "backends/qt/print/price_tag_pages.h"
#include "backends/qt/print/printer_job.h"
#include "backends/qt/print/repricing_act_pages.h"

namespace tkprint {

namespace {

// Draws the pages into the program's whole-or-absent file (a temporary file
// beside `path`, synced, then renamed over it): a failed write leaves neither
// a partial file nor the temporary one, and an existing file stays as it was.
tk::PrintResult WritePdf(const char* path, const tk::RepricingSource* act, const tk::PriceTagSource& tags,
                         const tk::TagTemplate& layout, const TagPageStep& step) {
    constexpr tk::PrintResult NotWritten = tk::PrintResult::NotWritten;
    AtomicFile out;
    if (!out.Begin(path)) return NotWritten;
    {
        // Qt writes through the stream's own buffer, so that its failures
        // reach the stream's error state that Finish checks.
        QFile file;
        if (!file.open(out.Stream(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) return NotWritten;
        QPdfWriter writer(&file);
        writer.setResolution(Dpi);
        writer.setPageLayout(FirstPageLayout(act, layout));
        writer.setTitle(DocumentTitle(act));
        writer.setCreator(QStringLiteral("bdtovar"));
        QPainter painter;
        if (!painter.begin(&writer)) return NotWritten;
        // Stopped: the temporary file goes with `out`, nothing under the name.
        if (!PaintDocument(writer, painter, act, tags, layout, step)) return tk::PrintResult::Cancelled;
        if (!painter.end()) return NotWritten;
        file.close();
        if (file.error() != QFileDevice::NoError) return NotWritten;
    }
    return out.Finish() && out.Replace() ? tk::PrintResult::Done : NotWritten;
}

}  // namespace

QPageLayout FirstPageLayout(const tk::RepricingSource* act, const tk::TagTemplate& layout) {
    if (!act) return TagPageLayout(layout);
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

QString DocumentTitle(const tk::RepricingSource* act) {
    return act ? QStringLiteral("Акт переоценки") : QStringLiteral("Ценники");
}

bool PaintDocument(QPagedPaintDevice& device, QPainter& painter, const tk::RepricingSource* act,
                   const tk::PriceTagSource& tags, const tk::TagTemplate& layout, const TagPageStep& step) {
    if (act) PaintRepricingAct(device, painter, *act);
    return tags.TagCount() == 0 || PaintPriceTags(device, painter, tags, layout, act != nullptr, step);
}

tk::PrintResult DocumentPrinter::Print(const tk::RepricingSource* act, const tk::PriceTagSource& tags,
                                       const tk::PrintTarget& target) {
    return PrintStepped(act, tags, target, {});
}

tk::PrintResult DocumentPrinter::PrintStepped(const tk::RepricingSource* act, const tk::PriceTagSource& tags,
                                              const tk::PrintTarget& target, const TagPageStep& step) {
    if (target.printerName)
        return PrintOn(FromCp1251(target.printerName), act, tags, *target.layout, step);
    return WritePdf(target.pdfPath, act, tags, *target.layout, step);
}

}  // namespace tkprint
