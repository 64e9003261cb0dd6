// The memo as a user handles it: its lines can be selected and copied, and
// its context menu saves them as a Windows-1251 text file.

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "tests/qt/main_window_fixture.h"

namespace {

// The memo's context menu as a right click opens it.
QMenu* OpenContextMenu(QPlainTextEdit* memo) {
    Q_EMIT memo->customContextMenuRequested(QPoint(5, 5));
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible()) return menu;
    return nullptr;
}

// The entry whose text (without its shortcut and accelerator marks) is `text`.
QAction* ActionNamed(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == text) return action;
    return nullptr;
}

TEST_F(MainWindowTest, MemoLinesCanBeSelectedAndCopied) {
    auto* memo = Find<QPlainTextEdit>("Memo1");
    EXPECT_TRUE(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    memo->selectAll();
    memo->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), MemoLines().join(QLatin1Char('\n')));
}

TEST_F(MainWindowTest, TheMemoMenuSavesTheProtocolInWindows1251) {
    ASSERT_TRUE(QDir(workDir.path()).mkdir(QStringLiteral("report")));
    Find<QPushButton>("BitBtn4")->click();  // Clear: one known line
    const QString path = QDir(workDir.path()).filePath(QStringLiteral("report/протокол.txt"));
    QString startDir;
    QPointer<QMenu> menu;
    bool menuDone = false, menuDoneWhenDialogOpened = false;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        startDir = dialog->directory().path();
        // The menu's signal has finished before the entry runs, so the
        // dialog's event loop may delete the menu without harm.
        menuDoneWhenDialogOpened = menuDone;
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    menu = OpenContextMenu(Find<QPlainTextEdit>("Memo1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(ActionNamed(menu, QStringLiteral("Копировать")), nullptr);  // the toolkit's own, in Russian
    QAction* save = ActionNamed(menu, QStringLiteral("Сохранить протокол…"));
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isEnabled());
    // Connected after the program's own slot: runs once that slot returned.
    QObject::connect(save, &QAction::triggered, [&menuDone] { menuDone = true; });
    const QDeadlineTimer deadline(5000);
    // Clicked as a user clicks it: the events come to the menu's window and
    // are handled in an event loop, as in the program's main loop (a menu
    // closed from there was deleted by the file dialog's own event loop while
    // its entry still ran).
    const QPoint at = menu->actionGeometry(save).center();
    const QPoint global = menu->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(menu->windowHandle(),
                                    new QMouseEvent(type, at, global, button, held, Qt::NoModifier));
    }
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (QFile::exists(path) || deadline.hasExpired()) loop.quit();
    });
    poll.start(5);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menuDoneWhenDialogOpened);
    EXPECT_TRUE(menu.isNull());
    EXPECT_EQ(startDir, QDir(workDir.path()).filePath(QStringLiteral("report")));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("----------- \xCE\xF7\xE8\xF1\xF2\xEA\xE0 \xF4\xEE\xF0\xEC\xFB "
                                          "\xE2\xFB\xE2\xEE\xE4\xE0 -----------\r\n"));
    // The result-file rules logged the choice.
    EXPECT_EQ(MemoLines().last(), QDir::toNativeSeparators(path));
}

TEST_F(MainWindowTest, TheProtocolCannotBeSavedWhileAnOperationRuns) {
    Form1->operationRunning = true;
    QMenu* menu = OpenContextMenu(Find<QPlainTextEdit>("Memo1"));
    Form1->operationRunning = false;
    ASSERT_NE(menu, nullptr);
    QAction* save = ActionNamed(menu, QStringLiteral("Сохранить протокол…"));
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    menu->close();
}

}  // namespace
