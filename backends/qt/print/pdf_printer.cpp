#include "backends/qt/print/pdf_printer.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <functional>

#include "backends/qt/print/page_units.h"
#include "backends/qt/print/price_tag_pages.h"
#include "backends/qt/print/repricing_act_pages.h"
#include "textio/safe_write.h"

namespace tkprint {

namespace {

// Draws the pages into the program's whole-or-absent file (a temporary file
// beside `path`, synced, then renamed over it): a failed write leaves neither
// a partial file nor the temporary one, and an existing file stays as it was.
bool WritePdf(const char* path, const char* title,
              const std::function<void(QPdfWriter&, QPainter&)>& paint) {
    AtomicFile out;
    if (!out.Begin(path)) return false;
    {
        // Qt writes through the stream's own buffer, so that its failures
        // reach the stream's error state that Finish checks.
        QFile file;
        if (!file.open(out.Stream(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) return false;
        QPdfWriter writer(&file);
        writer.setResolution(Dpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        writer.setTitle(QString::fromUtf8(title));
        writer.setCreator(QStringLiteral("bdtovar"));
        QPainter painter;
        if (!painter.begin(&writer)) return false;
        paint(writer, painter);
        if (!painter.end()) return false;
        file.close();
        if (file.error() != QFileDevice::NoError) return false;
    }
    return out.Finish() && out.Replace();
}

}  // namespace

bool PdfPrinter::WriteRepricing(const tk::RepricingSource& act, const char* path) {
    return WritePdf(path, "Акт переоценки", [&act](QPdfWriter& writer, QPainter& painter) {
        PaintRepricingAct(writer, painter, act);
        PaintPriceTags(writer, painter, act, true);
    });
}

bool PdfPrinter::WritePriceTags(const tk::PriceTagSource& tags, const char* path) {
    return WritePdf(path, "Ценники", [&tags](QPdfWriter& writer, QPainter& painter) {
        PaintPriceTags(writer, painter, tags, false);
    });
}

}  // namespace tkprint
