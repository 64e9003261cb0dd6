// Screenshots of the real windows for the documentation. Disabled in normal
// runs; tools/screenshots.sh runs them under a virtual X server with
// BDTOVAR_SHOTS_DIR naming the directory for the PNG files.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>

#include "tests/qt/main_window_fixture.h"
#include "toolkit/services.h"

namespace {

// The directory for the pictures, or an empty text when none was given.
QString ShotsDirectory() { return qEnvironmentVariable("BDTOVAR_SHOTS_DIR"); }

void Save(QWidget* window, const QString& name) {
    QApplication::processEvents();
    const QString path = QDir(ShotsDirectory()).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
}

TEST_F(MainWindowTest, DISABLED_Screenshots) {
    if (ShotsDirectory().isEmpty()) GTEST_SKIP() << "BDTOVAR_SHOTS_DIR is not set";
    Save(Main(), QStringLiteral("main-checks"));
    Choose("box_up", 1);
    Choose("box_dw", 2);
    Find<QLineEdit>("Edit1")->setText(QStringLiteral("123"));
    Save(Main(), QStringLiteral("main-record-by-code"));
    Choose("box_dw", 4);
    Save(Main(), QStringLiteral("main-report"));
    Choose("box_up", 2);
    Save(Main(), QStringLiteral("main-conversions"));
    Choose("box_dw", 3);
    Save(Main(), QStringLiteral("main-spreadsheet-export"));
    Choose("box_dw", 4);
    Save(Main(), QStringLiteral("main-spreadsheet-import"));

    // The spreadsheet exchange's own dialogs, as the program shows them.
    OnNextModal([](QWidget* dialog) {
        Save(dialog, QStringLiteral("dialog-spreadsheet-input"));
        dialog->close();
    });
    QTemporaryDir shop;
    for (const char* name : {"price.csv", "supplier.xlsx", "shop.tov"}) {
        QFile file(QDir(shop.path()).filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    std::string path;
    tk::RunOpenDialog(tk::DialogKind::Input, shop.path().toStdString(), "*.csv|*.csv|*.xlsx|*.xlsx",
                      true, path);
    OnNextModal([](QWidget* box) {
        Save(box, QStringLiteral("question-spreadsheet-update"));
        ClickButton(box, QStringLiteral("Отмена"));
    });
    tk::AskUser(W("Файл уже существует. Обновить его данными таблицы?"), W("bd_tovar/shop.tov"),
                tk::YesNoCancel);
}

}  // namespace
