// Screenshots of the real windows for the user guides. Disabled in normal
// runs; tools/screenshots.sh runs them under a virtual X server with
// BDTOVAR_SHOTS_DIR naming the directory for the PNG files. Each picture is
// cut to what the guides speak of: the whole window where they describe it,
// the lists and buttons above the memo where they describe a menu item.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "productdb/sample_database.h"

#include "tests/qt/main_window_fixture.h"
#include "toolkit/services.h"

namespace {

// The directory for the pictures, or an empty text when none was given.
QString ShotsDirectory() { return qEnvironmentVariable("BDTOVAR_SHOTS_DIR"); }

void Save(const QPixmap& picture, const QString& name) {
    const QString path = QDir(ShotsDirectory()).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
}

// The whole widget, or the part of it inside `area` (in its own coordinates).
void Save(QWidget* widget, const QString& name, const QRect& area = QRect()) {
    QApplication::processEvents();
    Save(widget->grab(area.isNull() ? widget->rect() : area), name);
}

// The smallest rectangle that holds the named children, with a margin.
QRect AreaOf(QWidget* window, std::initializer_list<const char*> names, int margin = 8) {
    QRect area;
    for (const char* name : names)
        if (auto* child = window->findChild<QWidget*>(QString::fromLatin1(name)))
            area |= QRect(child->mapTo(window, QPoint(0, 0)), child->size());
    return area.adjusted(-margin, -margin, margin, margin) & window->rect();
}

// The part `area` of the window with the named list opened over it, so that
// the picture shows every item of the list.
void SaveWithListOpen(QWidget* window, const char* list, const QString& name, const QRect& area) {
    auto* box = window->findChild<QComboBox*>(QString::fromLatin1(list));
    ASSERT_NE(box, nullptr);
    box->showPopup();
    QApplication::processEvents();
    QWidget* popup = box->view()->window();
    const QPoint at = window->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0)));
    const QRect shown = area | QRect(at, popup->size());
    QPixmap picture = window->grab(shown & window->rect());
    if (picture.size() != shown.size()) {  // the list reaches past the window
        QPixmap larger(shown.size());
        larger.fill(window->palette().color(QPalette::Window));
        QPainter(&larger).drawPixmap(QRect(QPoint(0, 0), picture.size()).translated((shown & window->rect()).topLeft() - shown.topLeft()), picture);
        picture = larger;
    }
    QPainter(&picture).drawPixmap(at - shown.topLeft(), popup->grab());
    box->hidePopup();
    Save(picture, name);
}

TEST_F(MainWindowTest, DISABLED_Screenshots) {
    if (ShotsDirectory().isEmpty()) GTEST_SKIP() << "BDTOVAR_SHOTS_DIR is not set";
    // Everything above the memo: the title, the lists, the key field, the buttons.
    const QRect menus = AreaOf(Main(), {"Label1", "box_up", "box_dw", "Edit1", "BitBtn1", "BitBtn2"});

    Save(Main(), QStringLiteral("main-checks"));
    Choose("box_up", 1);
    Choose("box_dw", 2);
    Find<QLineEdit>("Edit1")->setText(QStringLiteral("123"));
    Save(Main(), QStringLiteral("main-record-by-code"), menus);
    Save(Main(), QStringLiteral("main-scanner"), AreaOf(Main(), {"Label8", "com", "speed"}));
    Choose("box_dw", 4);
    Save(Main(), QStringLiteral("main-report"), menus);
    Choose("box_up", 2);
    SaveWithListOpen(Main(), "box_dw", QStringLiteral("main-conversions"), menus);
    Choose("box_dw", 5);
    Find<QCheckBox>("CheckBox1")->setChecked(true);
    Save(Main(), QStringLiteral("main-comparison"), AreaOf(Main(), {"Label1", "box_up", "box_dw", "CheckBox1", "BitBtn1", "BitBtn2"}));
    Find<QCheckBox>("CheckBox1")->setChecked(false);
    Choose("box_dw", 3);
    Save(Main(), QStringLiteral("main-spreadsheet-export"), menus);
    Choose("box_dw", 4);
    Save(Main(), QStringLiteral("main-spreadsheet-import"), menus);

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
    tk::RunOpenDialog(tk::DialogKind::Input, "", shop.path().toStdString(), "*.csv;*.xlsx|*.csv;*.xlsx|*.csv|*.csv|*.xlsx|*.xlsx",
                      true, path);
    OnNextModal([](QWidget* box) {
        Save(box, QStringLiteral("question-spreadsheet-update"));
        ClickButton(box, QStringLiteral("Отмена"));
    });
    tk::AskUser(W("Файл уже существует. Обновить его данными таблицы?"), W("bd_tovar/shop.tov"),
                tk::YesNoCancel);

    // A question as every operation asks one: the purge's.
    OnNextModal([](QWidget* box) {
        Save(box, QStringLiteral("question-purge"));
        ClickButton(box, QStringLiteral("Нет"));
    });
    tk::AskUser(W("Записи, помеченные как удаленные, удалить?"), W("Запрос продолжения выполнения"), tk::YesNo);
}

// A check under way, with its progress bar, and the Russian file dialog
// that started it, in bd_tovar with the sample of a new user directory.
TEST_F(MainWindowTest, DISABLED_ScreenshotsOfARun) {
    if (ShotsDirectory().isEmpty()) GTEST_SKIP() << "BDTOVAR_SHOTS_DIR is not set";
    const QDir dir(workDir.path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("bd_tovar")));
    std::FILE* sample = std::fopen(dir.filePath(QStringLiteral("bd_tovar/пример.tov")).toUtf8().constData(), "wb");
    ASSERT_NE(sample, nullptr);
    ASSERT_TRUE(WriteSampleDatabase(sample));
    std::fclose(sample);
    // A larger file, so that the run lasts long enough to be seen.
    const QString big = dir.filePath(QStringLiteral("bd_tovar/магазин.tov"));
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QFile sampleFile(dir.filePath(QStringLiteral("bd_tovar/пример.tov")));
    ASSERT_TRUE(sampleFile.open(QIODevice::ReadOnly));
    const QByteArray lines = sampleFile.readAll();
    for (int i = 0; i < 150; ++i) file.write(lines);
    file.close();

    auto* bar = Find<QProgressBar>("Progress1");
    bool saved = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (saved || bar->isHidden() || bar->value() < 40) return;
        saved = true;
        Save(Main(), QStringLiteral("main-progress"));
    });
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The folder's listing comes and is sorted in the background: shown once it has.
        QElapsedTimer listing;
        listing.start();
        while (listing.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 20);
        Save(dialog, QStringLiteral("file-dialog"));
        // Typed as a user types it: the list of the folder is still loading.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(big);
        static_cast<QDialog*>(dialog)->accept();
        watch.start(1);
    });
    Find<QPushButton>("BitBtn2")->click();
    EXPECT_TRUE(saved);
}

}  // namespace
