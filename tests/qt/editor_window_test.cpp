// The real record editor window on the Qt back-end (offscreen platform):
// what each mode shows, typing, a refusal answered by the test, and a close
// by the window manager. The window is created with the main window, as the
// program creates it; each test runs the editor as a record operation does.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "tests/qt/editor_window_fixture.h"

namespace {

TEST_F(EditorWindowTest, ViewShowsTheRecordReadOnlyInFixedWidthFieldsWithTheirRulers) {
    exchange.clearCommand = true;
    bool looked = false;
    RunEditor(EditorModeValue::View, [&] {
        looked = true;
        ASSERT_TRUE(Editor()->isVisible());
        EXPECT_FALSE(Main()->isVisible());  // the main window hides while the editor runs
        EXPECT_EQ(Editor()->windowTitle(), QStringLiteral("Просмотр записи"));  // no file in this test
        EXPECT_EQ(Editor()->size(), QSize(519, 504));
        EXPECT_EQ(Entry("Edit1")->text(), QStringLiteral("Хлеб"));  // without the padding blanks
        EXPECT_EQ(Entry("Edit2")->text(), QStringLiteral("12.50"));
        EXPECT_EQ(Entry("Edit3")->text(), QStringLiteral("123"));
        EXPECT_EQ(Entry("Edit4")->text(), QStringLiteral("4607001234567"));
        EXPECT_EQ(Entry("Edit5")->text(), QStringLiteral("5"));
        EXPECT_EQ(Entry("Edit6")->text(), QStringLiteral("1200"));
        EXPECT_EQ(Entry("Edit7")->text(), QStringLiteral("7"));
        // Read-only in the normal text colour, not greyed out.
        for (const char* entry : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) {
            EXPECT_TRUE(Entry(entry)->isReadOnly()) << entry;
            EXPECT_TRUE(Entry(entry)->isEnabled()) << entry;
            EXPECT_EQ(Entry(entry)->palette().color(QPalette::Active, QPalette::Text),
                      QApplication::palette().color(QPalette::Active, QPalette::Text)) << entry;
        }
        EXPECT_FALSE(Entry("Edit7")->isEnabled());
        EXPECT_EQ(Editor()->focusWidget(), Button("BitBtn6"));  // Enter goes to the next record
        EXPECT_TRUE(In<QCheckBox>("CheckBox1")->isChecked());
        EXPECT_FALSE(In<QCheckBox>("CheckBox1")->isEnabled());
        EXPECT_EQ(VisibleButtons(),
                  (QStringList{QStringLiteral("Пред.запись"), QStringLiteral("След.запись"), QStringLiteral("Закончить")}));

        // Each ruler stands under its entry in the entry's fixed-width font.
        const std::pair<const char*, const char*> rulers[] = {
            {"Label8", "Edit1"}, {"Label10", "Edit2"}, {"Label11", "Edit3"}, {"Label9", "Edit4"}};
        for (auto [ruler, entry] : rulers) {
            QLabel* label = In<QLabel>(ruler);
            EXPECT_EQ(label->font().family(), QStringLiteral("Courier New")) << ruler;
            EXPECT_EQ(Entry(entry)->font().family(), QStringLiteral("Courier New")) << entry;
            EXPECT_GT(label->y(), Entry(entry)->y()) << ruler;
            EXPECT_LT(label->y(), Entry(entry)->y() + 2 * Entry(entry)->height()) << ruler;
        }
        EXPECT_EQ(In<QLabel>("Label8")->text(), QStringLiteral("1    |    |10  |    |20  |    |30  |    |40"));
        EXPECT_EQ(In<QLabel>("Label10")->text(), QStringLiteral("1    |5   |10  "));
        EXPECT_EQ(In<QLabel>("Label1")->font().family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(Button("BitBtn7")->palette().color(QPalette::ButtonText), QColor(0x00, 0x80, 0x00));
        Button("BitBtn5")->click();  // Finish
    });
    EXPECT_TRUE(looked);
    EXPECT_EQ(exchange.result, EditorResultValue::Finished);
    EXPECT_FALSE(Editor()->isVisible());
    EXPECT_TRUE(Main()->isVisible());
}

TEST_F(EditorWindowTest, EditShowsSaveEraseCancelDeleteAndDeleteEndsTheRun) {
    RunEditor(EditorModeValue::Edit, [&] {
        EXPECT_EQ(VisibleButtons(), (QStringList{QStringLiteral("Стереть"), QStringLiteral("Отменить"),
                                                 QStringLiteral("Удалить"), QStringLiteral("Сохранить")}));
        EXPECT_TRUE(Entry("Edit1")->isEnabled());
        EXPECT_FALSE(Entry("Edit7")->isEnabled());
        EXPECT_EQ(Button("BitBtn4")->palette().color(QPalette::ButtonText), QColor(0xFF, 0x00, 0x00));
        Button("BitBtn4")->click();
    });
    EXPECT_EQ(exchange.result, EditorResultValue::Deleted);
}

TEST_F(EditorWindowTest, ARefusedPriceIsAnsweredAndTheTypedTextsComeBack) {
    QString refusal, secondRunPrice, secondRunName;
    QWidget* firstFocus = nullptr;
    QWidget* secondFocus = nullptr;
    RunEditor(EditorModeValue::Add, [&] {
        EXPECT_EQ(VisibleButtons(), (QStringList{QStringLiteral("Стереть"), QStringLiteral("Отменить"),
                                                 QStringLiteral("След.запись"), QStringLiteral("Сохранить")}));
        EXPECT_EQ(Entry("Edit5")->text(), QStringLiteral("0"));
        EXPECT_EQ(Entry("Edit6")->text(), QStringLiteral("0000"));
        firstFocus = Editor()->focusWidget();
        TypeText(Entry("Edit1"), QStringLiteral("Чай"));
        TypeText(Entry("Edit2"), QStringLiteral("12.5"));
        TypeText(Entry("Edit3"), QStringLiteral("1"));
        TypeText(Entry("Edit4"), QStringLiteral("2"));
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            refusal = box->text();
            box->button(QMessageBox::Ok)->click();
            // The next run shows what was typed; the user gives up.
            WhenTheNextRunWaits([&] {
                secondRunPrice = Entry("Edit2")->text();
                secondRunName = Entry("Edit1")->text();
                secondFocus = Editor()->focusWidget();
                Button("BitBtn3")->click();  // Cancel
            });
        });
        Button("BitBtn1")->click();  // Save
    });
    EXPECT_EQ(refusal, QStringLiteral("Неверный формат или значение в поле 'Цена'"));
    EXPECT_EQ(secondRunPrice, QStringLiteral("12.5"));
    EXPECT_EQ(secondRunName, QStringLiteral("Чай"));
    EXPECT_EQ(exchange.result, EditorResultValue::Cancelled);
    EXPECT_EQ(firstFocus, Entry("Edit1"));   // the first field to type into
    EXPECT_EQ(secondFocus, Entry("Edit2"));  // the refused one
}

// After a refusal the next run shows the six texts exactly as typed (here in
// Edit mode: a scanned barcode, a new name, then one field typed wrong) and
// the keyboard is in the field the message named.
TEST_F(EditorWindowTest, ARefusalKeepsEveryTypedTextAndFocusesTheRefusedField) {
    struct Case {
        const char* field;  // the entry typed wrong
        QString text;
    };
    const Case cases[] = {{"Edit2", QStringLiteral("12.5")},     {"Edit2", QStringLiteral("123456789")},
                          {"Edit3", QStringLiteral("x")},        {"Edit4", QStringLiteral("0000000000000")},
                          {"Edit5", QStringLiteral("17")},       {"Edit6", QStringLiteral("1102")}};
    const char* const entries[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
    for (const Case& c : cases) {
        QWidget* focused = nullptr;
        QStringList typed, shown;
        RunEditor(EditorModeValue::Edit, [&] {
            auto retype = [&](const char* entry, const QString& text) {
                Entry(entry)->setFocus();
                Entry(entry)->selectAll();
                TypeText(Entry(entry), text);
            };
            retype("Edit4", QStringLiteral("4600000000042"));
            retype("Edit1", QStringLiteral("Батон "));
            retype(c.field, c.text);
            for (const char* entry : entries) typed << Entry(entry)->text();
            OnNextModal([&](QWidget* modal) {
                ClickButton(modal, QStringLiteral("OK"));
                WhenTheNextRunWaits([&] {
                    for (const char* entry : entries) shown << Entry(entry)->text();
                    focused = Editor()->focusWidget();
                    Button("BitBtn3")->click();
                });
            });
            Button("BitBtn1")->click();
        });
        EXPECT_EQ(shown, typed) << c.field << " " << c.text.toStdString();
        EXPECT_EQ(focused, Entry(c.field)) << c.field;
        EXPECT_EQ(std::string(exchange.fields.price), "0000001250") << "a refusal changes no field of the record";
    }
}

TEST_F(EditorWindowTest, TypedFieldsAreSavedIntoTheRecordFields) {
    RunEditor(EditorModeValue::Add, [&] {
        TypeText(Entry("Edit1"), QStringLiteral("Кофе") + QString(33, QLatin1Char(' ')));
        TypeText(Entry("Edit2"), QStringLiteral("3,20"));
        TypeText(Entry("Edit3"), QStringLiteral("42"));
        TypeText(Entry("Edit4"), QStringLiteral("4600000000042"));
        In<QCheckBox>("CheckBox1")->click();
        // The name takes 40 characters: what would be cut cannot be typed.
        Entry("Edit1")->setFocus();
        TypeText(Entry("Edit1"), QString(10, QLatin1Char('!')));
        EXPECT_EQ(Entry("Edit1")->text().size(), 40);
        Entry("Edit1")->setText(QStringLiteral("Кофе"));
        tk::UserSetText(Form2->Edit1, W("Кофе"));
        Button("BitBtn1")->click();
    });
    EXPECT_EQ(exchange.result, EditorResultValue::Saved);
    EXPECT_STREQ(exchange.fields.price, "0000000320");
    EXPECT_EQ(std::string(exchange.fields.name), W("Кофе") + std::string(36, ' '));
    EXPECT_STREQ(exchange.fields.code, "42");
    EXPECT_TRUE(exchange.clearCommand);
}

// The title bar's close: with a field changed it asks "Сохранить изменения?"
// (Да saves as Save does, Нет is Cancel, Отмена goes back to the window);
// with nothing changed it is Cancel, and in View it finishes.
TEST_F(EditorWindowTest, TheCloseBoxAsksWhenAFieldWasChanged) {
    using Mode = EditorModeValue;
    using Result = EditorResultValue;
    struct Case {
        Mode mode;
        const char* price;   // typed over the price, or nullptr for no change
        const char* answer;  // the button of the question, or nullptr for none
        Result result;
    };
    const Case cases[] = {
        {Mode::Edit, nullptr, nullptr, Result::Cancelled}, {Mode::Add, nullptr, nullptr, Result::Cancelled},
        {Mode::View, nullptr, nullptr, Result::Finished},  {Mode::Edit, "7", "Нет", Result::Cancelled},
        {Mode::Edit, "7", "Да", Result::Saved},            {Mode::Add, "7", "Нет", Result::Cancelled},
    };
    for (const Case& c : cases) {
        QString question;
        RunEditor(c.mode, [&] {
            if (c.price) {
                Entry("Edit2")->setFocus();
                Entry("Edit2")->selectAll();
                TypeText(Entry("Edit2"), QString::fromUtf8(c.price));
            }
            if (c.answer) {
                OnNextModal([&](QWidget* box) {
                    question = qobject_cast<QMessageBox*>(box)->text();
                    ClickButton(box, QString::fromUtf8(c.answer));
                });
            }
            Editor()->close();
        });
        EXPECT_EQ(exchange.result, c.result) << static_cast<int>(c.mode) << " " << (c.answer ? c.answer : "");
        EXPECT_EQ(question, c.answer ? QStringLiteral("Сохранить изменения?") : QString());
        if (c.result == EditorResultValue::Saved) {
            EXPECT_EQ(std::string(exchange.fields.price), "0000000700");
        }
    }
}

// Отмена at the question leaves the window as it was, the typed text kept.
TEST_F(EditorWindowTest, CancelAtTheCloseQuestionGoesBackToTheWindow) {
    QString kept;
    RunEditor(EditorModeValue::Edit, [&] {
        Entry("Edit2")->setFocus();
        Entry("Edit2")->selectAll();
        TypeText(Entry("Edit2"), QStringLiteral("7"));
        OnNextModal([&](QWidget* box) {
            ClickButton(box, QStringLiteral("Отмена"));
            QTimer::singleShot(0, [&] {
                EXPECT_EQ(RunResult(), EditorResultValue::Running);
                EXPECT_TRUE(Editor()->isVisible());
                kept = Entry("Edit2")->text();
                Button("BitBtn3")->click();
            });
        });
        Editor()->close();
    });
    EXPECT_EQ(kept, QStringLiteral("7"));
    EXPECT_EQ(exchange.result, EditorResultValue::Cancelled);
}

// Pictures of the editor in its three modes for the documentation; run
// under a virtual X server with BDTOVAR_SHOTS_DIR naming their directory,
// as one command line:
//   BDTOVAR_SHOTS_DIR=shots xvfb-run -a build/tests/bdtovar_qt_tests
//       --gtest_also_run_disabled_tests --gtest_filter='EditorWindowTest.DISABLED_*'
TEST_F(EditorWindowTest, DISABLED_Screenshots) {
    const QString dir = qEnvironmentVariable("BDTOVAR_SHOTS_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "BDTOVAR_SHOTS_DIR is not set";
    exchange.clearCommand = true;
    const std::pair<EditorModeValue, const char*> modes[] = {{EditorModeValue::View, "editor-view"}, {EditorModeValue::Edit, "editor-edit"}, {EditorModeValue::Add, "editor-add"}};
    for (auto [mode, name] : modes) {
        RunEditor(mode, [&, name = name] {
            if (Form2->Exchange().mode == EditorModeValue::Add) {
                TypeText(Entry("Edit1"), QStringLiteral("Молоко 3,2%"));
                TypeText(Entry("Edit2"), QStringLiteral("54,90"));
            }
            QApplication::processEvents();
            const QString path = QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
            EXPECT_TRUE(Editor()->grab().save(path)) << path.toStdString();
            Button(Form2->Exchange().mode == EditorModeValue::View ? "BitBtn5" : "BitBtn3")->click();
        });
    }
}

}  // namespace
