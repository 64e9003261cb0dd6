#include "tests/qt/main_window_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>

void MainWindowTest::SetUp() {
    ASSERT_TRUE(workDir.isValid());
    ASSERT_TRUE(QDir(workDir.path()).mkdir(QStringLiteral("log")));
    // No scanner port unless the test names its own: the start would probe
    // and open the machine's real serial ports, which other runs use too.
    QFile ports(QDir(workDir.path()).filePath(QStringLiteral("ports.cfg")));
    if (!ports.exists()) {
        ASSERT_TRUE(ports.open(QIODevice::WriteOnly));
    }
    previousDir = QDir::currentPath();
    QDir::setCurrent(workDir.path());
    tk::SetBackend(&backend);
    CreateMainWindow(session);
    ASSERT_NE(Main(), nullptr);
}

void MainWindowTest::TearDown() {
    DestroyMainWindow();
    tk::SetBackend(nullptr);
    QDir::setCurrent(previousDir);
}

void MainWindowTest::Choose(const char* list, int index) {
    auto* combo = Find<QComboBox>(list);
    ASSERT_NE(combo, nullptr);
    ASSERT_LT(index, combo->count());
    // As a pick in the list's popup does: the item becomes current, then the
    // list reports the activation.
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

QStringList MainWindowTest::MemoLines() {
    backend.FlushMemos();
    return Find<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n'));
}
