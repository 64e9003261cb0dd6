#include "toolkit/qt/print/pdf_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <functional>

#include "textio/cp1251.h"
#include "toolkit/qt/print/page_units.h"
#include "toolkit/qt/print/price_tag_pages.h"
#include "toolkit/qt/print/repricing_act_pages.h"

namespace tkprint {

namespace {

// Draws the pages into a temporary file beside `path` and renames it to
// `path` only when every byte was written: a failed write leaves neither a
// partial file nor the temporary one, and an existing file stays as it was.
bool WritePdf(const char* path, const char* title,
              const std::function<void(QPdfWriter&, QPainter&)>& paint) {
    QSaveFile file(QString::fromStdString(Cp1251ToUtf8(path)));
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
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
    }
    return file.commit();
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
