// The main window as the user sees it: start-up layout, the groups and items
// of the menus, key checks with their messages, Execute, Clear and Exit.

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QApplication>
#include <QTimer>

#include "tests/qt/main_window_fixture.h"

namespace {

QStringList Items(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// Names of the main window's controls that are shown (not hidden).
QStringList Shown(QWidget* main) {
    // The result follows the order of the name list below, not the position on the form, so an
    // expected list must name its controls in that same order.
    QStringList shown;
    for (const char* name : {"Label1", "Label2", "Label3", "Label7", "Label8", "box_up", "box_dw",
                             "com", "speed", "Edit1", "BitBtn2", "BitBtn3", "BitBtn6", "BitBtn7",
                             "BitBtn4", "BitBtn1", "Memo1"}) {
        QWidget* w = main->findChild<QWidget*>(QString::fromLatin1(name));
        // isHidden() reads the widget's own state, so the answer does not depend on whether the
        // main window itself is on the screen. A name that finds no widget is left out just as a
        // hidden one is.
        if (w && !w->isHidden()) shown << QString::fromLatin1(name);
    }
    return shown;
}

TEST_F(MainWindowTest, StartsWithTheCheckGroup) {
    QWidget* main = Main();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("БД товаров ЮРМ. 1.03. 26.03.09 "));
    EXPECT_EQ(main->size(), QSize(734, 448));
    EXPECT_FALSE(main->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(backend.ApplicationTitle(), QStringLiteral("БД товаров"));

    EXPECT_EQ(Items(Find<QComboBox>("box_up")),
              (QStringList{QStringLiteral("1.Проверка"), QStringLiteral("2.Просмотр и редактирование"),
                           QStringLiteral("3.Преобразование форматов")}));
    EXPECT_EQ(Find<QComboBox>("box_up")->currentIndex(), 0);
    EXPECT_EQ(Items(Find<QComboBox>("box_dw")),
              (QStringList{QStringLiteral("1.Корректность данных и структуры"),
                           QStringLiteral("2.Дублированность кодов"),
                           QStringLiteral("3.Дублированность штрих-кодов"),
                           QStringLiteral("4.Удаленные записи"),
                           QStringLiteral("5.Контроль перед загрузкой в ЮРМ")}));
    EXPECT_EQ(Find<QComboBox>("box_dw")->currentIndex(), 0);
    EXPECT_EQ(Shown(main), (QStringList{"Label1", "Label2", "Label7", "box_up", "box_dw", "BitBtn2",
                                        "BitBtn4", "BitBtn1", "Memo1"}));
    EXPECT_EQ(Find<QLabel>("Label1")->text(), QStringLiteral("Велдан-Р-ЮРМ"));
    EXPECT_EQ(Find<QLabel>("Label2")->text(), QString());
    EXPECT_EQ(Find<QPushButton>("BitBtn2")->text(), QStringLiteral("Выполнить"));
    EXPECT_EQ(Find<QPushButton>("BitBtn1")->text(), QStringLiteral("Выход"));
    const QStringList memo = MemoLines();
    // Both lines are indexed below, so a wrong count ends the test here instead of reading past
    // the end of the list.
    ASSERT_EQ(memo.size(), 2);
    EXPECT_EQ(memo[0], QStringLiteral("Регистрация трассировки в файл:"));
    // The path lies under the fixture's temporary directory because SetUp makes that directory
    // current before it creates the window.
    EXPECT_EQ(memo[1], QDir::toNativeSeparators(QDir(workDir.path()).filePath(QStringLiteral("log/bd.log"))));
}

TEST_F(MainWindowTest, GroupsRefillTheOperationList) {
    struct Case {
        int group;
        QString firstItem;
        int items;
        bool scannerLists;
    };
    // The order matters: the window starts in group 0, so that group comes last, when picking it
    // is a real change and its five items must replace the seven of group 2. Group 1 shows the
    // scanner lists first, so the two later cases also check that they are hidden again.
    const Case cases[] = {
        {1, QStringLiteral("1.Добавить запись"), 6, true},
        {2, QStringLiteral("1.Общий файл 'TOV' в 5 файлов 'TOV'"), 7, false},
        {0, QStringLiteral("1.Корректность данных и структуры"), 5, false},
    };
    for (const Case& c : cases) {
        Choose("box_up", c.group);
        auto* items = Find<QComboBox>("box_dw");
        EXPECT_EQ(items->count(), c.items) << c.group;
        EXPECT_EQ(items->currentIndex(), 0);
        EXPECT_EQ(items->currentText(), c.firstItem);
        EXPECT_EQ(!Find<QWidget>("com")->isHidden(), c.scannerLists);
        EXPECT_EQ(!Find<QWidget>("Label8")->isHidden(), c.scannerLists);
        EXPECT_FALSE(Find<QWidget>("BitBtn2")->isHidden());
        EXPECT_TRUE(Find<QWidget>("Edit1")->isHidden());
    }
}

TEST_F(MainWindowTest, RecordItemsShowTheirPromptAndButtons) {
    Choose("box_up", 1);
    struct Case {
        int item;
        QString prompt;
        QString editText;
        bool edit, lookupButtons, execute;
    };
    // Lookup by barcode (item 3) starts the scanner polling and is left out.
    const Case cases[] = {
        {1, QStringLiteral("   Номер записи"), QString(), true, true, false},
        {2, QStringLiteral("      Код товара"), QString(), true, true, false},
        {4, QStringLiteral("Номера записей"), QStringLiteral("1-59999"), true, false, true},
        {0, QStringLiteral("Номера записей"), QString(), false, false, true},  // prompt unchanged
    };
    // The cases run in table order on one window, each from the state the previous one left. Item
    // 0 expects the prompt that item 4 set just before it; placed right after item 2 it would find
    // the product code prompt instead.
    for (const Case& c : cases) {
        Find<QLineEdit>("Edit1")->setText(QStringLiteral("99"));  // every item empties it first
        Choose("box_dw", c.item);
        EXPECT_EQ(Find<QLabel>("Label2")->text(), c.prompt) << c.item;
        EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), c.editText) << c.item;
        EXPECT_EQ(!Find<QWidget>("Edit1")->isHidden(), c.edit) << c.item;
        EXPECT_EQ(!Find<QWidget>("BitBtn6")->isHidden(), c.lookupButtons) << c.item;
        EXPECT_EQ(!Find<QWidget>("BitBtn7")->isHidden(), c.lookupButtons) << c.item;
        EXPECT_EQ(!Find<QWidget>("BitBtn2")->isHidden(), c.execute) << c.item;
    }
}

TEST_F(MainWindowTest, ABadKeyIsRefusedWithAMessage) {
    Choose("box_up", 1);
    Choose("box_dw", 1);
    struct Case {
        QString key;
        QString message;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("Не введен номер записи")},
        {QStringLiteral("12a"), QStringLiteral("Недопустимые символы в номере записи")},
        {QStringLiteral("123456"), QStringLiteral("Недопустимая длина номера записи")},
    };
    for (const Case& c : cases) {
        auto* edit = Find<QLineEdit>("Edit1");
        // The widget and the form's own text are both emptied, so that a key from the previous
        // case cannot join the new one, as in "12a123456". For the empty key nothing is typed and
        // both stay empty.
        edit->clear();
        Form1->Edit1.text.clear();
        edit->setFocus();
        TypeText(edit, c.key);
        QString shown;
        // The handler is set before the click because the click returns only after the message box
        // is closed. Clicking the box's first button closes it, and by then the text has been
        // copied to shown for the checks below.
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            shown = box->text();
            box->buttons().first()->click();
        });
        Find<QPushButton>("BitBtn6")->click();
        EXPECT_EQ(shown, c.message);
        EXPECT_EQ(MemoLines().last(), c.message);
    }
}

TEST_F(MainWindowTest, ExecuteRunsTheChosenCheck) {
    // The window starts in group 0, so index 1 is its second entry, the check for duplicated
    // codes, without choosing a group first.
    Choose("box_dw", 1);
    // Whatever the operation asks, the user says no: dialogs are cancelled,
    // questions answered No.
    QTimer cancel;
    // The click on Execute does not return while a dialog is open, so the answers come from this
    // timer, which the dialog's own event loop keeps firing. On a tick with no modal widget both
    // casts give null and nothing happens.
    QObject::connect(&cancel, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) dialog->reject();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) box->escapeButton()->click();
    });
    cancel.start(5);
    Find<QPushButton>("BitBtn2")->click();
    const QStringList memo = MemoLines();
    EXPECT_TRUE(memo.contains(QStringLiteral("Проверка дублированности кодов")));
    EXPECT_EQ(memo.last(), QStringLiteral("Операция не выполнена"));
    // Execute is back and Abort is gone, so a refused operation also returns the window to its
    // idle state.
    EXPECT_FALSE(Find<QWidget>("BitBtn2")->isHidden());
    EXPECT_TRUE(Find<QWidget>("BitBtn3")->isHidden());
}

TEST_F(MainWindowTest, ClearLeavesTheSeparatorLine) {
    Find<QPushButton>("BitBtn4")->click();
    // The whole list is compared, so the two start-up lines must be gone and the separator must be
    // the single line left.
    EXPECT_EQ(MemoLines(), QStringList{QStringLiteral("----------- Очистка формы вывода -----------")});
}

TEST_F(MainWindowTest, AWindowManagerCloseIsAnExit) {
    // close() works although the window has no close button. It hides the window but does not
    // destroy it: the memo is still read below, and TearDown destroys the window later.
    Main()->close();
    EXPECT_FALSE(Main()->isVisible());
    EXPECT_EQ(MemoLines().last(), QStringLiteral("Работа завершена"));
}

}  // namespace
