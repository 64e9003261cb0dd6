// The product table window from the keyboard: undo and redo from any of its
// widgets but an open cell editor, typing over a cell's old text, and
// Ctrl+Home / Ctrl+End selecting the row they move to.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "tests/qt/table_window_fixture.h"

namespace {

void CloseDroppingChanges(tkqt::Form3Window* w) {
    if (w->State().Changed()) OnNextModal([](QWidget* box) { ClickButton(box, QStringLiteral("Нет")); });
    w->Command(QStringLiteral("Закрыть"))->click();
}

// Commits an open cell editor the way Enter or Tab does, and lets the typed
// text reach the table.
void Press(QWidget* editor, int key) {
    PressKey(editor, key);
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
}

// A button's shortcut presses it a moment later, as a click shows.
bool Shows(tkqt::Form3Window* w, const QString& deleted) {
    const QModelIndex cell = w->Model()->index(0, static_cast<int>(TableColumn::Deleted));
    return QTest::qWaitFor([&] { return cell.data().toString() == deleted; }, 2000);
}

TEST_F(TableWindowTest, UndoAndRedoKeysReachTheTableFromEveryWidget) {
    RunTable([](tkqt::Form3Window* w) {
        // Shortcuts act in the active window, as the user's window is.
        QApplication::setActiveWindow(w);
        auto* find = w->findChild<QLineEdit*>(QStringLiteral("find"));
        find->setText(QStringLiteral("е"));  // a search text the keys must leave alone
        w->Grid()->selectRow(0);
        w->Command(QStringLiteral("Удалить"))->click();
        const QString deleted = Cell(w, 0, TableColumn::Deleted);
        ASSERT_EQ(deleted, QStringLiteral("Да"));
        struct Case {
            QWidget* focus;
            QKeyCombination redo;
        };
        const Case cases[] = {
            {find, QKeyCombination(Qt::CTRL, Qt::Key_Y)},
            {w->Grid(), QKeyCombination(Qt::CTRL, Qt::Key_Y)},
            {w->findChild<QComboBox*>(QStringLiteral("filter")), QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z)},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.focus->objectName().toStdString());
            c.focus->setFocus();
            PressKey(c.focus, Qt::Key_Z, QString(), Qt::ControlModifier);
            EXPECT_TRUE(Shows(w, QString()));
            PressKey(c.focus, c.redo.key(), QString(), c.redo.keyboardModifiers());
            EXPECT_TRUE(Shows(w, deleted));
            EXPECT_EQ(find->text(), QStringLiteral("е"));
        }

        // An open cell editor undoes its own typing; the table keeps its change.
        const QModelIndex price = w->Model()->index(0, static_cast<int>(TableColumn::Price));
        w->Grid()->setCurrentIndex(price);
        w->Grid()->edit(price);
        auto* editor = qobject_cast<QLineEdit*>(w->Grid()->indexWidget(price));
        ASSERT_NE(editor, nullptr);
        TypeText(editor, QStringLiteral("7"));
        PressKey(editor, Qt::Key_Z, QString(), Qt::ControlModifier);
        EXPECT_EQ(editor->text(), QStringLiteral("12.50"));
        EXPECT_EQ(Cell(w, 0, TableColumn::Deleted), deleted);
        EXPECT_EQ(w->State().history.changes.size(), 1u);
        PressKey(editor, Qt::Key_Escape);
        CloseDroppingChanges(w);
    });
}

TEST_F(TableWindowTest, TypingInACellOrTabbingIntoItReplacesItsOldText) {
    RunTable([](tkqt::Form3Window* w) {
        QTableView* grid = w->Grid();
        // A key typed on the price cell opens its editor with that key alone.
        const QModelIndex price = w->Model()->index(1, static_cast<int>(TableColumn::Price));
        grid->setFocus();
        grid->setCurrentIndex(price);
        PressKey(grid, Qt::Key_1, QStringLiteral("1"));
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(price));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QStringLiteral("1"));
        Press(editor, Qt::Key_Return);
        EXPECT_EQ(Cell(w, 1, TableColumn::Price), QStringLiteral("1.00"));

        // Tab from the code into the name: the name's text is selected, even
        // after the code's change has been shown.
        const QModelIndex code = w->Model()->index(0, static_cast<int>(TableColumn::Code));
        const QModelIndex name = w->Model()->index(0, static_cast<int>(TableColumn::Name));
        grid->setCurrentIndex(code);
        grid->edit(code);
        editor = qobject_cast<QLineEdit*>(grid->indexWidget(code));
        ASSERT_NE(editor, nullptr);
        TypeText(editor, QStringLiteral("7"));
        Press(editor, Qt::Key_Tab);
        EXPECT_EQ(Cell(w, 0, TableColumn::Code), QStringLiteral("7"));
        editor = qobject_cast<QLineEdit*>(grid->indexWidget(name));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->selectedText(), QStringLiteral("Хлеб белый"));
        TypeText(editor, QStringLiteral("Рис"));
        Press(editor, Qt::Key_Return);
        EXPECT_EQ(Cell(w, 0, TableColumn::Name, Qt::EditRole), QStringLiteral("Рис"));
        CloseDroppingChanges(w);
    });
}

TEST_F(TableWindowTest, CtrlHomeAndCtrlEndSelectTheRowTheyMoveTo) {
    RunTable([](tkqt::Form3Window* w) {
        QTableView* grid = w->Grid();
        grid->setFocus();
        grid->selectRow(1);
        const auto selectedRows = [grid] {
            QList<int> rows;
            for (const QModelIndex& index : grid->selectionModel()->selectedRows()) rows << index.row();
            return rows;
        };
        PressKey(grid, Qt::Key_End, QString(), Qt::ControlModifier);
        EXPECT_EQ(selectedRows(), QList<int>{2});
        EXPECT_EQ(w->State().selection, std::vector<uint32_t>{2});
        PressKey(grid, Qt::Key_Home, QString(), Qt::ControlModifier);
        EXPECT_EQ(selectedRows(), QList<int>{0});
        EXPECT_EQ(w->State().selection, std::vector<uint32_t>{0});
        CloseDroppingChanges(w);
    });
}

}  // namespace
