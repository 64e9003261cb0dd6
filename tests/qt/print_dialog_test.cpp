// The window's print path to a real printer: a comparison in the main
// window, the question answered Yes, the program's print dialog set to the
// 40 x 30 mm label and "Печать…", the system's print dialog accepted on the
// default printer of a CUPS server of the test's own (cups-pdf). The job's
// PDFs, read back by pdfinfo and zbarimg: the act on A4, then as a second
// job one label a page, every barcode decodable.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "backends/qt/print/print_dialog.h"
#include "tests/cups_server.h"
#include "tests/pdf_readback.h"
#include "tests/qt/main_window_fixture.h"
#include "toolkit/printing.h"

namespace {

// A record line: code, name (ASCII), price digits and a valid EAN-13.
QByteArray Record(const char* code, const char* name, const char* price, const char* barcode) {
    char line[100];
    std::snprintf(line, sizeof line, "7%s%s%-40s%s051200\r\n", barcode, code, name, price);
    return line;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(MainWindowTest, ComparisonPrintsOnTheChosenTemplate) {
    CupsServer cups;
    if (!cups.Ready()) GTEST_SKIP() << "no CUPS server of the test's own can run here: " << cups.Why();
    tkprint::DialogPrinter printer;
    tk::SetPrinter(&printer);
    const QDir dir(workDir.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("bd_tovar")) && dir.mkpath(QStringLiteral("report")));
    WriteFile(dir.filePath(QStringLiteral("bd_tovar/old.tov")),
              Record("00000123", "Milk", "0000001250", "4607001234562"));
    WriteFile(dir.filePath(QStringLiteral("bd_tovar/new.tov")),
              Record("00000123", "Milk", "0000001390", "4607001234562") +
                  Record("00000124", "TV", "0012999000", "4600000000015"));

    Choose("box_up", 2);
    auto* items = Find<QComboBox>("box_dw");
    Choose("box_dw", items->findText(QStringLiteral("6.Сравнение двух общих файлов 'TOV'")));
    QStringList chosen = {dir.filePath(QStringLiteral("bd_tovar/old.tov")),
                          dir.filePath(QStringLiteral("bd_tovar/new.tov")),
                          dir.filePath(QStringLiteral("report/changes.txt"))};
    QString title, printerShown;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (auto* files = qobject_cast<QFileDialog*>(modal); files && !chosen.isEmpty()) {
            files->selectFile(chosen.takeFirst());
            static_cast<QDialog*>(files)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ClickButton(box, QStringLiteral("Да"));
        } else if (auto* system = qobject_cast<QPrintDialog*>(modal)) {
            printerShown = system->printer()->printerName();
            system->accept();
        } else if (auto* dialog = qobject_cast<tkprint::PrintDialog*>(modal)) {
            title = dialog->windowTitle();
            auto* templates = dialog->findChild<QComboBox*>(QStringLiteral("template"));
            templates->setCurrentIndex(templates->findText(QStringLiteral("label-40x30"), Qt::MatchStartsWith));
            // Clicked from the event loop: the system's dialog it opens is
            // answered by this timer, which Qt does not enter twice.
            QTimer::singleShot(0, dialog->findChild<QPushButton*>(QStringLiteral("print")), &QPushButton::click);
        }
    });
    answer.start(5);
    Find<QPushButton>("BitBtn2")->click();
    answer.stop();
    tk::SetPrinter(nullptr);

    EXPECT_EQ(title, QStringLiteral("Печать акта переоценки и ценников"));
    EXPECT_EQ(printerShown.toStdString(), cups.Queue());
    const QStringList memo = MemoLines();
    EXPECT_TRUE(memo.contains(QStringLiteral("Акт переоценки и ценники отправлены на принтер:")))
        << memo.join('\n').toStdString();
    EXPECT_EQ(memo.last(), QStringLiteral("Сравнение успешно завершено"));
    // The act and the labels as two jobs, each on its own paper.
    const std::vector<std::filesystem::path> printed = cups.Printed(2);
    ASSERT_EQ(printed.size(), 2u) << cups.ErrorLog();
    EXPECT_EQ(PdfPageSizes(printed[0]), std::vector<std::string>{"595 x 842"});
    EXPECT_EQ(PdfPageSizes(printed[1]), (std::vector<std::string>{"113 x 85", "113 x 85"}));
    EXPECT_EQ(PdfSymbols(printed[1], 400),
              (std::vector<std::string>{"EAN-13:4600000000015", "EAN-13:4607001234562"}));
    QFile settings(dir.filePath(QStringLiteral("print.cfg")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), QByteArray("template=label-40x30\r\n"));
}

// Tags of a few products, for the picture of the dialog.
struct SampleTags : tk::PriceTagSource {
    uint32_t TagCount() const override { return 3; }
    void Tag(uint32_t i, tk::PriceTag& tag) const override {
        static const char* const names[] = {"Молоко «Домик в деревне» 3,2% 1 л", "Телевизор 55 дюймов",
                                            "Чай зеленый 100 пакетиков"};
        static const char* const prices[] = {"94.90", "129990.00", "169.00"};
        static const char* const barcodes[] = {"4607001234562", "4600000000015", "0000000000000"};
        std::snprintf(tag.name, sizeof tag.name, "%s", W(names[i]).c_str());
        std::snprintf(tag.price, sizeof tag.price, "%s", prices[i]);
        std::snprintf(tag.code, sizeof tag.code, "%u", 101 + i);
        std::snprintf(tag.barcode, sizeof tag.barcode, "%s", barcodes[i]);
    }
};

// The picture of the print dialog for the guide (tools/screenshots.sh), on
// the 58 x 40 mm label.
TEST_F(MainWindowTest, DISABLED_Screenshots_PrintDialog) {
    const QString shots = qEnvironmentVariable("BDTOVAR_SHOTS_DIR");
    if (shots.isEmpty()) GTEST_SKIP() << "BDTOVAR_SHOTS_DIR is not set";
    QPrinter paper;
    const SampleTags tags;
    tkprint::PrintDialog dialog(nullptr, tags, *tk::FindTagTemplate("label-58x40"), paper, nullptr);
    dialog.resize(620, 560);
    dialog.show();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    EXPECT_TRUE(dialog.grab().save(QDir(shots).filePath(QStringLiteral("print-dialog.png"))));
}

// The picture of the progress window of many tags (tools/screenshots.sh):
// 3000 tags, the sample's three over and over, taken once a few pages are
// drawn, then cancelled.
TEST_F(MainWindowTest, DISABLED_Screenshots_TagProgress) {
    const QString shots = qEnvironmentVariable("BDTOVAR_SHOTS_DIR");
    if (shots.isEmpty()) GTEST_SKIP() << "BDTOVAR_SHOTS_DIR is not set";
    struct ManyTags : tk::PriceTagSource {
        SampleTags sample;
        uint32_t TagCount() const override { return 3000; }
        void Tag(uint32_t i, tk::PriceTag& tag) const override { sample.Tag(i % 3, tag); }
    } tags;
    const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/bdtovar-shots-XXXXXX"));
    const std::string pdf = (dir.path() + QStringLiteral("/tags.pdf")).toStdString();
    tk::PrintTarget target;
    target.pdfPath = pdf.c_str();
    bool saved = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (saved || !progress || progress->value() < 120) return;
        saved = true;
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        EXPECT_TRUE(progress->grab().save(QDir(shots).filePath(QStringLiteral("tags-progress.png"))));
        progress->cancel();
    });
    watch.start(1);
    tkprint::DialogPrinter printer;
    EXPECT_EQ(printer.Print(nullptr, tags, target), tk::PrintResult::Cancelled);
    EXPECT_TRUE(saved);
}

}  // namespace
