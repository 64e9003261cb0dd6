// The comparison in the real window: the three file dialogs, the question
// "Сформировать акт переоценки и ценники?" as a message box, the PDF's
// dialog, and the PDF the program's printer wrote, read by pdftotext.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "backends/qt/print/document_printer.h"
#include "tests/qt/main_window_fixture.h"
#include "tests/record_line.h"
#include "toolkit/printing.h"

namespace {

// A record line: code, name (ASCII), price digits; a valid EAN-13.
QByteArray Record(const char* code, const char* name, const char* price) {
    // The price digits and a fixed tail form one argument: "0000001250" gives "0000001250051200".
    // Records built with the same code and name therefore differ only in price.
    return QByteArray::fromStdString(RecordLine('7', "4607001234567", code, name, price + std::string("051200")) +
                                     "\r\n");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    // The file closes when the function returns, so the bytes are on disk before the comparison
    // reads them. A failed open ends only this helper, not the calling test.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(MainWindowTest, ComparisonWritesTheActAndTags) {
    tkprint::DocumentPrinter printer;
    tk::SetPrinter(&printer);
    const QDir dir(workDir.path());
    // Opening a file for writing does not create its directory, so both must exist first.
    ASSERT_TRUE(dir.mkpath(QStringLiteral("bd_tovar")) && dir.mkpath(QStringLiteral("report")));
    // One record on each side with the same code and name, priced 12.50 and then 13.90, so the
    // price is the only difference to report.
    WriteFile(dir.filePath(QStringLiteral("bd_tovar/old.tov")), Record("00000123", "Milk", "0000001250"));
    WriteFile(dir.filePath(QStringLiteral("bd_tovar/new.tov")), Record("00000123", "Milk", "0000001390"));

    Choose("box_up", 2);
    auto* items = Find<QComboBox>("box_dw");
    const int item = items->findText(QStringLiteral("6.Сравнение двух общих файлов 'TOV'"));
    // findText gives -1 when the list has no such text.
    ASSERT_GE(item, 0);
    Choose("box_dw", item);

    // The user picks each file in its dialog and answers the question Yes.
    QStringList chosen = {dir.filePath(QStringLiteral("bd_tovar/old.tov")),
                          dir.filePath(QStringLiteral("bd_tovar/new.tov")),
                          dir.filePath(QStringLiteral("report/changes.txt")),
                          dir.filePath(QStringLiteral("report/act.pdf"))};
    QStringList questions, filters, titles;
    QTimer answer;
    // The click below does not return while a dialog is open. The timer keeps firing inside each
    // dialog's own event loop, and that is how the answers get in.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The paths are used up in the order the dialogs appear; the empty check keeps takeFirst
        // from running on an empty list.
        if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !chosen.isEmpty()) {
            filters << dialog->nameFilters();
            titles << dialog->windowTitle() + (dialog->acceptMode() == QFileDialog::AcceptSave ? " (save)" : "");
            dialog->selectFile(chosen.takeFirst());
            // accept is protected in QFileDialog but public in QDialog. It is virtual, so the call
            // through the base still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions << box->text();
            ClickButton(box, QStringLiteral("Да"));
        }
    });
    answer.start(5);
    Find<QPushButton>("BitBtn2")->click();
    answer.stop();
    // The printer is a local object, so it is unregistered before it goes out of scope.
    tk::SetPrinter(nullptr);

    EXPECT_EQ(questions, QStringList{QStringLiteral("Сформировать акт переоценки и ценники?")});
    EXPECT_EQ(filters.last(), QStringLiteral("*.pdf (*.pdf)"));
    // Each dialog says which file it wants; the last two save.
    EXPECT_EQ(titles, QStringList({QStringLiteral("Прежний файл (что сейчас в ЮРМ)"), QStringLiteral("Новый файл"),
                                   QStringLiteral("Сохранить результат сравнения (save)"),
                                   QStringLiteral("Сохранить акт и ценники (save)")}));
    const QStringList memo = MemoLines();
    // The memo shows the code without its leading zeros and the price digits as hundredths:
    // 0000001250 reads 12.50.
    EXPECT_TRUE(memo.contains(QStringLiteral("Цена: код 123, Milk: 12.50 -> 13.90")))
        << memo.join('\n').toStdString();
    EXPECT_EQ(memo.last(), QStringLiteral("Сравнение успешно завершено"));

    const QString pdf = dir.filePath(QStringLiteral("report/act.pdf"));
    std::string text;
    // The final "-" sends the text to standard output. If pdftotext cannot run, the text stays
    // empty and the searches below fail.
    if (FILE* pipe = popen(("pdftotext -layout '" + pdf.toStdString() + "' -").c_str(), "r")) {
        char buffer[4096];
        // The buffer has no terminating zero, so exactly the n bytes read are appended.
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        pclose(pipe);
    }
    EXPECT_NE(text.find("Акт переоценки"), std::string::npos) << text;
    EXPECT_NE(text.find("12.50"), std::string::npos);
    EXPECT_NE(text.find("13.90"), std::string::npos);
    // The difference in the act: 13.90 - 12.50 = 1.40, printed with its sign.
    EXPECT_NE(text.find("+1.40"), std::string::npos);
}

}  // namespace
