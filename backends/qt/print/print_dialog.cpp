#include "backends/qt/print/print_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "textio/cp1251.h"
#include "backends/qt/print/owner_window.h"
#include "backends/qt/print/page_units.h"
#include "backends/qt/print/printer_job.h"

namespace tkprint {

namespace {

// The first pages' tags only: a preview of thousands of labels would take
// as long as printing them and hold every page in memory.
class FirstPagesTags : public tk::PriceTagSource {
public:
    static constexpr uint32_t Pages = 3;
    FirstPagesTags(const tk::PriceTagSource& tags, const tk::TagTemplate& layout)
        : tags(tags), count(std::min(tags.TagCount(), uint32_t(layout.PerPage()) * Pages)) {}
    uint32_t TagCount() const override { return count; }
    void Tag(uint32_t i, tk::PriceTag& tag) const override { tags.Tag(i, tag); }

private:
    const tk::PriceTagSource& tags;
    uint32_t count;
};

// The progress of a document of more than one page of tags, over the window
// that asked for it: the tags drawn of all, and "Отмена", which stops the
// drawing before the next page. Its value pumps the events.
class TagProgress {
public:
    TagProgress(uint32_t total, QWidget* owner)
        : dialog(QStringLiteral("Ценники: 0 из %1").arg(total), QStringLiteral("Отмена"), 0, int(total), owner) {
        dialog.setObjectName(QStringLiteral("tagProgress"));
        dialog.setWindowTitle(QStringLiteral("Печать ценников"));
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        dialog.setMinimumDuration(0);
    }
    bool Step(uint32_t done, uint32_t total) {
        dialog.setLabelText(QStringLiteral("Ценники: %1 из %2").arg(done).arg(total));
        dialog.setValue(int(done));
        return !dialog.wasCanceled();
    }

private:
    QProgressDialog dialog;
};

}  // namespace

QString TemplateTitle(const tk::TagTemplate& t) {
    // Millimetres with a decimal comma, as Russian writes them.
    const auto mm = [](double value) { return QString::number(value, 'g', 3).replace('.', ','); };
    const QString size = QStringLiteral("%1 × %2 мм").arg(mm(t.tagWidth), mm(t.tagHeight));
    if (t.Thermal()) return QStringLiteral("%1: этикетка %2, по одной на странице").arg(t.name, size);
    return QStringLiteral("%1: %2 на листе A4, %3").arg(t.name).arg(t.PerPage()).arg(size);
}

PrintDialog::PrintDialog(const tk::RepricingSource* act, const tk::PriceTagSource& tags,
                         const tk::TagTemplate& preset, QPrinter& paper, QWidget* owner)
    : QDialog(owner), act(act), tags(tags), paper(paper) {
    setWindowTitle(act ? QStringLiteral("Печать акта переоценки и ценников") : QStringLiteral("Печать ценников"));
    templates = new QComboBox(this);
    templates->setObjectName(QStringLiteral("template"));
    for (uint32_t i = 0; i < tk::TagTemplateCount; ++i) {
        templates->addItem(TemplateTitle(tk::TagTemplates[i]));
        if (&tk::TagTemplates[i] == &preset) templates->setCurrentIndex(int(i));
    }
    // The preview draws on a printer of its own, never sent anywhere.
    preview = new QPrintPreviewWidget(this);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setMinimumSize(480, 420);
    connect(preview, &QPrintPreviewWidget::paintRequested, this, &PrintDialog::PaintPreview);
    connect(templates, &QComboBox::currentIndexChanged, preview, &QPrintPreviewWidget::updatePreview);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton(QStringLiteral("Печать…"), QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("print"));
    QPushButton* pdf = buttons->addButton(QStringLiteral("Сохранить PDF…"), QDialogButtonBox::AcceptRole);
    pdf->setObjectName(QStringLiteral("pdf"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    print->setDefault(true);
    connect(print, &QPushButton::clicked, this, &PrintDialog::ChoosePrinter);
    connect(pdf, &QPushButton::clicked, this, [this] {
        outcome = tk::PrintChoice::Kind::Pdf;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Шаблон ценников:"), templates);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(preview, 1);
    layout->addWidget(buttons);
}

const tk::TagTemplate& PrintDialog::Layout() const { return tk::TagTemplates[templates->currentIndex()]; }

// The tags of the first pages on the template: the preview's pages are all
// of one size, and the act's A4 pages do not change with the template.
void PrintDialog::PaintPreview(QPrinter* page) {
    page->setResolution(Dpi);
    page->setFullPage(true);
    page->setPageLayout(FirstPageLayout(nullptr, Layout()));
    QPainter painter;
    if (!painter.begin(page)) return;
    PaintDocument(*page, painter, nullptr, FirstPagesTags(tags, Layout()), Layout());
    painter.end();
}

// The system's print dialog on the template's first page; Accepted there
// closes this one with the printer chosen.
void PrintDialog::ChoosePrinter() {
    paper.setFullPage(true);
    paper.setPageLayout(FirstPageLayout(act, Layout()));
    QPrintDialog system(&paper, this);
    system.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (system.exec() != QDialog::Accepted) return;
    outcome = tk::PrintChoice::Kind::Printer;
    accept();
}

tk::PrintChoice DialogPrinter::Choose(const tk::RepricingSource* act, const tk::PriceTagSource& tags,
                                      const tk::TagTemplate& preset) {
    chosen = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PrintDialog dialog(act, tags, preset, *chosen, OwnerWindow());
    dialog.exec();
    tk::PrintChoice choice{dialog.Outcome(), &dialog.Layout(), {}};
    if (choice.kind == tk::PrintChoice::Kind::Printer) {
        // A name Windows-1251 cannot write is shown with its other letters;
        // the job goes to the printer set up, whatever its name.
        const std::string name = chosen->printerName().toStdString();
        if (!Utf8ToCp1251(name, choice.printerName)) choice.printerName.assign(1, '?');
    } else {
        chosen.reset();
    }
    return choice;
}

tk::PrintResult DialogPrinter::Print(const tk::RepricingSource* act, const tk::PriceTagSource& tags,
                                     const tk::PrintTarget& target) {
    std::optional<TagProgress> progress;
    if (tags.TagCount() > uint32_t(target.layout->PerPage()))
        progress.emplace(tags.TagCount(), OwnerWindow());
    const TagPageStep step = [&](uint32_t done, uint32_t total) { return !progress || progress->Step(done, total); };
    if (target.printerName && chosen) {
        const std::unique_ptr<QPrinter> paper = std::move(chosen);
        return PrintWith(*paper, act, tags, *target.layout, step);
    }
    return PrintStepped(act, tags, target, step);
}

}  // namespace tkprint
