// Screenshots of the real windows for the documentation. Disabled in normal
// runs; tools/screenshots.sh runs them under a virtual X server with
// BDTOVAR_SHOTS_DIR naming the directory for the PNG files.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>

#include "tests/qt/main_window_fixture.h"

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
}

}  // namespace
