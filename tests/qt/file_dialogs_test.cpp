// The file dialog in Russian whatever the system's locale (the Qt tests run
// under LANG=C): sizes, dates and file types; and a record operation's
// dialog that takes a missing name, so that its `bak` copy can be offered.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "backends/qt/file_columns.h"
#include "backends/qt/qt_text.h"
#include "tests/qt/main_window_fixture.h"

namespace {

TEST(RussianFileSize, CountsBytesWithTheRightPluralAndLargerSizesInUnits) {
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 байт"},     {1, "1 байт"},      {3, "3 байта"},     {12, "12 байт"},     {22, "22 байта"},
        {80, "80 байт"},   {111, "111 байт"},  {1023, "1\u00a0023 байта"}, {1536, "1,5 КБ"}, {57344, "56 КБ"},
        {2411724, "2,3 МБ"}, {5046586573, "4,7 ГБ"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(tkqt::RussianFileSize(bytes), QString::fromUtf8(text)) << bytes;
}

TEST_F(MainWindowTest, TheFileDialogShowsSizesDatesAndTypesInRussian) {
    const QString file = QDir(workDir.path()).filePath(QStringLiteral("отчет.txt"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(78, 'x') + "\r\n");  // 80 bytes, the size of one record line
    out.close();
    QStringList columns;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* details = dialog->findChild<QTreeView*>();
        ASSERT_NE(details, nullptr);
        QAbstractItemModel* model = details->model();
        // The files are listed as the file model reads the directory.
        const auto row = [&] {
            const QModelIndex root = details->rootIndex();
            for (int r = 0; r < model->rowCount(root); ++r)
                if (model->index(r, 0, root).data().toString() == QStringLiteral("отчет.txt")) return r;
            return -1;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return row() >= 0; }, 5000));
        for (int c = 1; c < 4; ++c) columns << model->index(row(), c, details->rootIndex()).data().toString();
        dialog->reject();
    });
    std::string path;
    tk::RunOpenDialog(tk::DialogKind::Result, W("Сохранить отчет"), tkqt::FromQtDropping(workDir.path()),
                      "*.txt|*.txt", false, path);
    const QString modified =
        QLocale(QLocale::Russian, QLocale::Russia).toString(QFileInfo(file).lastModified(), QLocale::ShortFormat);
    EXPECT_EQ(columns, QStringList({QStringLiteral("80 байт"), QStringLiteral("Текстовый документ"), modified}));
}

// View and Edit take a missing name in their dialog: the program offers the
// `bak` copy left of it.
TEST_F(MainWindowTest, ViewAndEditOfferTheBakCopyOfAMissingFile) {
    const QDir dir(workDir.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("bd_tovar")));
    QFile bak(dir.filePath(QStringLiteral("bd_tovar/goods.bak")));
    ASSERT_TRUE(bak.open(QIODevice::WriteOnly));
    bak.write("7460000000001500000123" + QByteArray(40, 'N') + "0000001000" "01" "1000\r\n");
    bak.close();
    const QString missing = dir.filePath(QStringLiteral("bd_tovar/goods.tov"));
    Choose("box_up", 1);
    Choose("box_dw", 1);
    for (const char* button : {"BitBtn6", "BitBtn7"}) {
        SCOPED_TRACE(button);
        auto* key = Find<QLineEdit>("Edit1");
        key->clear();
        Form1->Edit1.text.clear();
        TypeText(key, QStringLiteral("1"));
        QStringList questions;
        bool refused = false;  // the dialog kept the missing name to itself
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // Seen again after the accept: the dialog did not take the name.
                if (dialog->property("tried").toBool()) {
                    refused = true;
                    dialog->reject();
                    return;
                }
                dialog->setProperty("tried", true);
                dialog->selectFile(missing);
                // Queued, so that a message the dialog shows is answered here.
                QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
            } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
                questions << box->text();
                // A message (the dialog's own about a missing file, too): its one button.
                if (box->buttons().size() == 1) box->buttons().first()->click();
                else ClickButton(box, QStringLiteral("Нет"));
            }
        });
        answer.start(5);
        Find<QPushButton>(button)->click();
        answer.stop();
        EXPECT_FALSE(refused);
        ASSERT_FALSE(questions.isEmpty());
        EXPECT_TRUE(questions.first().startsWith(QStringLiteral("Файл ") + QDir::toNativeSeparators(missing) +
                                                 QStringLiteral(" не найден. Есть резервная копия")))
            << questions.first().toStdString();
        EXPECT_TRUE(MemoLines().contains(QStringLiteral("Отказ от восстановления файла")));
        EXPECT_FALSE(QFile::exists(missing));
    }
}

}  // namespace
