// The main window from the keyboard: Enter presses the focused button, Enter
// in the key field views, and the keyboard is back in the key field after a
// record operation.

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "tests/qt/main_window_fixture.h"

namespace {

TEST_F(MainWindowTest, EnterPressesTheFocusedButton) {
    auto* clear = Find<QPushButton>("BitBtn4");
    clear->setFocus();
    PressKey(clear, Qt::Key_Return);
    EXPECT_EQ(MemoLines(), QStringList{QStringLiteral("----------- Очистка формы вывода -----------")});
    PressKey(clear, Qt::Key_Enter);
    EXPECT_EQ(MemoLines().size(), 1);  // cleared again
}

TEST_F(MainWindowTest, EnterInTheKeyFieldViewsAndTheKeyFieldKeepsTheKeyboard) {
    Choose("box_up", 1);
    Choose("box_dw", 1);
    auto* key = Find<QLineEdit>("Edit1");
    struct Case {
        QString key;
        QString lastLine;  // what View logs last
        bool dialog;       // View gets as far as the file dialog (cancelled here)
    };
    const Case cases[] = {
        {QString(), QStringLiteral("Не введен номер записи"), false},
        {QStringLiteral("12"), QStringLiteral("Операция не выполнена"), true},
    };
    for (const Case& c : cases) {
        key->clear();
        Form1->Edit1.text.clear();
        key->setFocus();
        TypeText(key, c.key);
        bool sawDialog = false;
        OnNextModal([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                sawDialog = true;
                dialog->reject();
            } else {
                ClickButton(modal, QStringLiteral("OK"));
            }
        });
        PressKey(key, Qt::Key_Return);
        EXPECT_EQ(MemoLines().last(), c.lastLine) << c.key.toStdString();
        EXPECT_EQ(sawDialog, c.dialog) << c.key.toStdString();
        EXPECT_EQ(Main()->focusWidget(), key) << c.key.toStdString();
    }
}

}  // namespace
