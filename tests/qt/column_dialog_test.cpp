// The column dialog of the spreadsheet import as the window shows it
// (offscreen): the columns found in a real sheet, the first data rows, a
// refused "Загрузить" and the user's choice taken.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "backends/qt/qt_backend.h"
#include "convert/import_columns.h"
#include "convert/sheet_preview.h"
#include "tests/qt/qt_test_util.h"

namespace {

// The dialog gets its columns from a CSV file that is written to disk and read back through
// PreviewTable. AskImportColumns returns only after the dialog closes, so each test registers its
// user actions with OnNextModal first and checks the results afterwards.
class ColumnDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
    void SetUp() override { tk::SetBackend(&backend); }
    // The backend is a member of the fixture and dies with it, so the global pointer is cleared
    // while the object still exists.
    void TearDown() override { tk::SetBackend(nullptr); }

    // The preview of a CSV table with these bytes (Windows-1251).
    SheetPreview Preview(const std::string& bytes) {
        const QString path = dir.filePath(QStringLiteral("price.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // PreviewTable opens the path itself, so the buffered bytes must reach the disk first.
        file.close();
        SheetPreview preview;
        EXPECT_EQ(PreviewTable(path.toLocal8Bit().constData(), preview), PreviewResult::Found);
        return preview;
    }

    tkqt::QtBackend backend;
    QTemporaryDir dir;
};

QComboBox* List(QWidget* dialog, const char* field) { return dialog->findChild<QComboBox*>(QString::fromUtf8(field)); }

QString Cell(QWidget* dialog, int row, int column) {
    // A cell that was never filled has no item, and it reads as an empty string.
    const QTableWidgetItem* item = dialog->findChild<QTableWidget*>(QStringLiteral("preview"))->item(row, column);
    return item ? item->text() : QString();
}

TEST_F(ColumnDialogTest, ShowsTheColumnsFoundAndTheFirstRowsAndRefusesAMissingPrice) {
    std::string rows;
    // Row 5 becomes "5;Товар 5;50;60". Seven rows are more than the five the table is expected to
    // show.
    for (int i = 1; i <= 7; ++i) rows += std::to_string(i) + ";Товар " + std::to_string(i) + ";" + std::to_string(10 * i) + ";" + std::to_string(12 * i) + "\r\n";
    const SheetPreview preview = Preview(W("ООО «Поставщик»\r\nКод;Наименование;Цена;Розничная цена\r\n" + rows));
    QStringList seen, messages;
    OnNextModal([&](QWidget* dialog) {
        // The title line above the headings must not be taken for them. With two price headings in
        // the sheet, the price field is expected to start unchosen.
        for (const char* field : {"Код", "Наименование", "Цена", "Штрихкод"}) seen << List(dialog, field)->currentText();
        const auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("preview"));
        seen << QString::number(table->rowCount()) << table->horizontalHeaderItem(3)->text() << Cell(dialog, 0, 1)
             << Cell(dialog, 4, 3);
        // The refusal box opens while the click on "Загрузить" is still running, so its handler
        // has to be registered before that click.
        OnNextModal([&](QWidget* box) {
            messages << qobject_cast<QMessageBox*>(box)->text();
            ClickButton(box, QStringLiteral("OK"));
            // Once the message is gone: the retail price chosen, and Load again.
            QTimer::singleShot(0, dialog, [dialog] {
                // Entry 0 is the dash for no column, so column D, number 3 counted from zero, sits
                // at index 4.
                List(dialog, "Цена")->setCurrentIndex(4);  // D: Розничная цена
                ClickButton(dialog, QStringLiteral("Загрузить"));
            });
        });
        ClickButton(dialog, QStringLiteral("Загрузить"));
    });
    ColumnMap map{};
    ASSERT_TRUE(AskImportColumns(preview, false, map));
    // The last value is the fifth row's fourth cell, 12 * 5 = 60.
    EXPECT_EQ(seen, QStringList({"A: Код", "B: Наименование", "—", "—", "5", "D: Розничная цена", "Товар 1", "60"}));
    EXPECT_EQ(messages, QStringList({"Не выбран столбец для поля 'Цена'"}));
    EXPECT_EQ(map[SheetField::Code], 0);
    EXPECT_EQ(map[SheetField::Name], 1);
    EXPECT_EQ(map[SheetField::Price], 3);
    // -1 marks a field without a column. A missing barcode does not stop the import, while a
    // missing price does.
    EXPECT_EQ(map[SheetField::Barcode], -1);
}

TEST_F(ColumnDialogTest, CancelEndsTheImport) {
    const SheetPreview preview = Preview(W("Код;Наименование;Цена\r\n1;Соль;10\r\n"));
    OnNextModal([](QWidget* dialog) { ClickButton(dialog, QStringLiteral("Отмена")); });
    ColumnMap map{};
    EXPECT_FALSE(AskImportColumns(preview, false, map));
}

// The picture of the dialog for the guide (tools/screenshots.sh).
TEST_F(ColumnDialogTest, DISABLED_Screenshots) {
    const QString shots = qEnvironmentVariable("BDTOVAR_SHOTS_DIR");
    if (shots.isEmpty()) GTEST_SKIP() << "BDTOVAR_SHOTS_DIR is not set";
    const SheetPreview preview = Preview(
        W("ООО «Молочный двор»\r\nПрайс-лист на 01.02.2027\r\n\r\n"
          "Артикул;Наименование товара;Цена закупки;Цена, руб.;Штрих код;Отдел (секция)\r\n"
          "101;Молоко 3,2% 1 л;61,50;78,90;4607001234567;1\r\n102;Кефир 1% 0,5 л;38,00;49,90;4607001234574;1\r\n"
          "103;Сыр российский весовой;520,00;689,00;;2\r\n104;Масло сливочное 82%;145,00;189,90;4607001234598;2\r\n"
          "105;Творог 5% 200 г;71,00;92,50;4607001234604;1\r\n"));
    OnNextModal([&](QWidget* dialog) {
        dialog->resize(820, 480);
        // Lets the new size and layout take effect before the picture is grabbed.
        QApplication::processEvents();
        EXPECT_TRUE(dialog->grab().save(QDir(shots).filePath(QStringLiteral("column-dialog.png"))));
        ClickButton(dialog, QStringLiteral("Отмена"));
    });
    ColumnMap map{};
    // The answer is ignored, because the handler cancels once the picture is saved.
    AskImportColumns(preview, false, map);
}

}  // namespace
