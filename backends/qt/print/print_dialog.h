#pragma once
// The program's print dialog: the price tag template, a preview of the
// first pages of tags on it, and "Печать…" (the system's print dialog, then that
// printer) or "Сохранить PDF…"; and the window's printer that shows it.

#include <QDialog>
#include <QPrinter>
#include <memory>

#include "backends/qt/print/document_printer.h"

class QComboBox;
class QPrintPreviewWidget;

namespace tkprint {

class PrintDialog : public QDialog {
    Q_OBJECT
public:
    // `paper` is the printer the system's dialog sets up.
    PrintDialog(const tk::RepricingSource* act, const tk::PriceTagSource& tags, const tk::TagTemplate& preset,
                QPrinter& paper, QWidget* owner);
    tk::PrintChoice::Kind Outcome() const { return outcome; }
    const tk::TagTemplate& Layout() const;

private:
    void PaintPreview(QPrinter* preview);
    void ChoosePrinter();

    const tk::RepricingSource* act;
    const tk::PriceTagSource& tags;
    QPrinter& paper;
    QComboBox* templates;
    QPrintPreviewWidget* preview;
    tk::PrintChoice::Kind outcome = tk::PrintChoice::Kind::Cancelled;
};

// The window's printer: the dialog above, then the printer the system's
// dialog set up (its copies and other settings kept) or a PDF file. A
// document of more than one page of tags shows its progress over the window
// that asked for it, with "Отмена" (then Cancelled).
class DialogPrinter : public DocumentPrinter {
public:
    tk::PrintChoice Choose(const tk::RepricingSource* act, const tk::PriceTagSource& tags,
                           const tk::TagTemplate& preset) override;
    tk::PrintResult Print(const tk::RepricingSource* act, const tk::PriceTagSource& tags,
                          const tk::PrintTarget& target) override;

private:
    std::unique_ptr<QPrinter> chosen;  // set up by the last Choose
};

// A template as the dialog lists it: its name, the sheet or label.
QString TemplateTitle(const tk::TagTemplate& layout);

}  // namespace tkprint
