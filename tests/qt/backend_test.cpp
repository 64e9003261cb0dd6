// The Qt back-end over a small hand-built window: widgets by kind and design
// name, styles, programmatic changes without events, user input into the
// model, and the modal services.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <stdexcept>

#include "backends/qt/qt_backend.h"
#include "backends/qt/qt_text.h"
#include "tests/qt/qt_test_util.h"

namespace {

// Value-initialising gives every field not set here its default, so a test sets only what it goes
// on to check.
tk::Control MakeControl(tk::Kind kind, const char* name, int x, int y, int w, int h) {
    tk::Control c{};
    c.kind = kind;
    c.name = name;
    c.x = x, c.y = y, c.w = w, c.h = h;
    return c;
}

// The size is that of the client area, which is why the tests can compare it directly with
// QWidget::size(): that too leaves out the window frame.
tk::Window MakeWindow(const char* name, int w, int h) {
    tk::Window window{};
    window.name = name;
    window.clientW = w;
    window.clientH = h;
    return window;
}

// A window with one control of each kind, built as the program builds its
// windows, and counters of the handlers that ran.
struct SampleWindow {
    tk::Window window = MakeWindow("Form2", 300, 200);
    tk::Control title = MakeControl(tk::Kind::Label, "Label1", 10, 10, 80, 16);
    tk::Control field = MakeControl(tk::Kind::Edit, "Edit1", 10, 30, 120, 21);
    tk::Control run = MakeControl(tk::Kind::Button, "BitBtn2", 10, 60, 90, 25);
    tk::Control list = MakeControl(tk::Kind::ComboBox, "box_up", 10, 90, 150, 21);
    tk::Control memo = MakeControl(tk::Kind::Memo, "Memo1", 170, 10, 120, 120);
    tk::Control flag = MakeControl(tk::Kind::CheckBox, "CheckBox1", 10, 120, 20, 20);
    int clicks = 0, selects = 0, edits = 0;

    // The fields are assigned directly, while no widget exists yet, so what appears at the first
    // showing is read from the model. Once the window is shown, the tests change texts, items and
    // states through the tk functions instead, to have the back-end carry them to the widgets.
    SampleWindow() {
        window.caption = W("БД товаров");
        title.text = W("Наименование");
        flag.text = W("Отметка");
        title.hint = W("Подсказка");
        // Colours are written with red in the highest byte: 0x808000 is expected back as red 0x80,
        // green 0x80 and blue 0.
        title.style = {.bold = true, .serif = true, .pointSize = 12, .color = 0x808000};
        field.style = {.monospace = true};
        field.text = W("Молоко");
        run.text = W("Стереть");
        run.style = {.color = 0xFFFFFF, .background = 0x800000};
        list.items = {W("1.Проверка"), W("2.Просмотр и редактирование")};
        list.itemIndex = 0;
        memo.lines = {"Memo1"};
        // Hidden from the start, so that the first showing has to carry the state over; tests that
        // need the box on screen call SetVisible first.
        flag.visible = false;
        for (tk::Control* c : {&title, &field, &run, &list, &memo, &flag}) tk::Attach(window, *c);
        // The handlers capture `this`, so a SampleWindow must stay where it was built: a copy
        // would go on counting in the original.
        run.onEvent = [this] { ++clicks; };
        list.onEvent = [this] { ++selects; };
        field.onEvent = [this] { ++edits; };
    }
};

// One QApplication serves the whole suite, but each test gets a back-end and a window of its own,
// so no widget or counter carries over. TearDown takes the back-end out of the tk layer before the
// members are destroyed, and `sample`, declared last, goes before `backend`.
class QtBackendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
    void SetUp() override { tk::SetBackend(&backend); }
    void TearDown() override { tk::SetBackend(nullptr); }

    // Looks a widget up by type and object name at any depth below the window's top widget. The
    // result is null before the first showing, when there is no top widget yet, and also when the
    // name exists but belongs to another widget type, so a successful find proves the kind as
    // well.
    template <class T>
    T* Find(const char* name) {
        QWidget* top = backend.WidgetOf(sample.window);
        return top ? top->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    tkqt::QtBackend backend;
    SampleWindow sample;
};

TEST_F(QtBackendTest, FirstShowingBuildsWidgetsByKindAndDesignName) {
    // No widget exists until ShowWindow builds it, so every other lookup in these tests has to
    // come after a showing.
    EXPECT_EQ(backend.WidgetOf(sample.window), nullptr);
    tk::ShowWindow(sample.window);
    QWidget* top = backend.WidgetOf(sample.window);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->windowTitle(), QStringLiteral("БД товаров"));
    EXPECT_EQ(top->size(), QSize(300, 200));
    // Equal limits leave the user no way to resize the window.
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
    // The editor's border: minimise and maximise, no close box.
    EXPECT_FALSE(top->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(top->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(top->windowFlags() & Qt::WindowMaximizeButtonHint);

    auto* label = Find<QLabel>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Наименование"));
    EXPECT_EQ(label->toolTip(), QStringLiteral("Подсказка"));
    EXPECT_EQ(label->pos(), QPoint(10, 10));
    auto* edit = Find<QLineEdit>("Edit1");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), QRect(10, 30, 120, 21));
    EXPECT_EQ(edit->text(), QStringLiteral("Молоко"));
    auto* button = Find<QPushButton>("BitBtn2");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Стереть"));
    auto* combo = Find<QComboBox>("box_up");
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QStringLiteral("1.Проверка"));
    auto* memo = Find<QPlainTextEdit>("Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Memo1"));
    auto* check = Find<QCheckBox>("CheckBox1");
    ASSERT_NE(check, nullptr);
    // isHidden tells the widget's own state; isVisible would also be false merely because a parent
    // is not on screen.
    EXPECT_TRUE(check->isHidden());
    EXPECT_EQ(check->text(), QStringLiteral("Отметка"));
}

TEST_F(QtBackendTest, StylesGiveFontsAndColours) {
    tk::ShowWindow(sample.window);
    auto* label = Find<QLabel>("Label1");
    ASSERT_NE(label, nullptr);
    // families() gives the names asked for, not the font the machine found, so this check also
    // holds where Times New Roman is not installed.
    EXPECT_TRUE(label->font().families().contains(QStringLiteral("Times New Roman")));
    EXPECT_EQ(label->font().styleHint(), QFont::Serif);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pointSize(), 12);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x00));

    auto* edit = Find<QLineEdit>("Edit1");
    EXPECT_TRUE(edit->font().families().contains(QStringLiteral("Courier New")));
    EXPECT_EQ(edit->font().styleHint(), QFont::TypeWriter);
    // Whatever family the machine has, it is a fixed-width one.
    EXPECT_TRUE(QFontInfo(edit->font()).fixedPitch());

    auto* button = Find<QPushButton>("BitBtn2");
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(0x80, 0x00, 0x00));
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(0xFF, 0xFF, 0xFF));
}

// Each setter is called on a window already shown and then checked on the widget. Qt widgets emit
// change signals for programmatic changes too, so the back-end has to keep those apart from user
// input; otherwise the handlers would run as if the user had acted.
TEST_F(QtBackendTest, ProgramChangesReachWidgetsWithoutEvents) {
    tk::ShowWindow(sample.window);
    tk::SetText(sample.field, W("Кефир"));
    tk::SetItemIndex(sample.list, 1);
    tk::SetChecked(sample.flag, true);
    tk::SetVisible(sample.flag, true);
    tk::SetEnabled(sample.run, false);
    tk::SetText(sample.title, W("Цена"));
    EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), QStringLiteral("Кефир"));
    EXPECT_EQ(Find<QComboBox>("box_up")->currentIndex(), 1);
    EXPECT_TRUE(Find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("CheckBox1")->isHidden());
    EXPECT_FALSE(Find<QPushButton>("BitBtn2")->isEnabled());
    EXPECT_EQ(Find<QLabel>("Label1")->text(), QStringLiteral("Цена"));
    // The list is emptied and refilled while shown; the old selection, index 1, no longer exists
    // in a list of one item, so index 0 is set anew.
    tk::ClearItems(sample.list);
    tk::AddItem(sample.list, W("3.Преобразование форматов"));
    tk::SetItemIndex(sample.list, 0);
    EXPECT_EQ(Find<QComboBox>("box_up")->count(), 1);
    EXPECT_EQ(Find<QComboBox>("box_up")->currentText(), QStringLiteral("3.Преобразование форматов"));
    // Lets anything merely queued reach its handler first, so that the zero below covers late
    // events too. The counters only grow, so a zero sum means that each of them is zero.
    QApplication::processEvents();
    EXPECT_EQ(sample.clicks + sample.selects + sample.edits, 0);
}

// With no widgets yet, both changes can only be kept in the model, and the showing must pick them
// up. The memo's initial line stays in front of the added one, hence "Memo1" before the newline.
TEST_F(QtBackendTest, ChangesBeforeTheFirstShowingAppearWhenShown) {
    tk::SetText(sample.field, W("Сыр"));
    tk::AddLine(sample.memo, W("Строка"));
    tk::ShowWindow(sample.window);
    EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), QStringLiteral("Сыр"));
    EXPECT_EQ(Find<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("Memo1\nСтрока"));
}

TEST_F(QtBackendTest, UserInputReachesTheModel) {
    tk::ShowWindow(sample.window);
    Find<QPushButton>("BitBtn2")->click();
    EXPECT_EQ(sample.clicks, 1);

    auto* combo = Find<QComboBox>("box_up");
    // The key goes from item 0 to item 1, and the model's index must have followed by the time the
    // key press returns.
    PressKey(combo, Qt::Key_Down);
    EXPECT_EQ(sample.list.itemIndex, 1);
    EXPECT_EQ(sample.selects, 1);
    PressKey(combo, Qt::Key_Down);  // already the last item: no change, no event
    EXPECT_EQ(sample.selects, 1);

    auto* check = Find<QCheckBox>("CheckBox1");
    tk::SetVisible(sample.flag, true);
    check->click();
    EXPECT_TRUE(sample.flag.checked);

    auto* edit = Find<QLineEdit>("Edit1");
    edit->setFocus();
    // Moves the cursor to the end without selecting, so that the typed characters are added after
    // "Молоко" and do not replace it.
    edit->end(false);
    TypeText(edit, QStringLiteral("€№"));
    EXPECT_EQ(sample.field.text, W("Молоко€№"));
    // One event for each character typed, and both characters exist in Windows-1251.
    EXPECT_EQ(sample.edits, 2);
}

// A refused character must leave no trace in the model or the field, and the cursor must stay
// where it was. That is why a good character is typed after the first refusal: it has to land at
// the very front, giving "АМолоко" with the cursor at 1.
TEST_F(QtBackendTest, TypedCharactersWindows1251CannotHoldAreDropped) {
    tk::ShowWindow(sample.window);
    auto* edit = Find<QLineEdit>("Edit1");
    edit->setFocus();
    edit->home(false);
    TypeText(edit, QStringLiteral("日"));
    EXPECT_EQ(sample.field.text, W("Молоко"));
    EXPECT_EQ(edit->text(), QStringLiteral("Молоко"));
    TypeText(edit, QStringLiteral("А"));
    EXPECT_EQ(sample.field.text, W("АМолоко"));
    EXPECT_EQ(edit->cursorPosition(), 1);
    PressKey(edit, 0, QStringLiteral("😀"));  // outside the basic plane: a surrogate pair
    EXPECT_EQ(sample.field.text, W("АМолоко"));
    EXPECT_EQ(edit->text(), QStringLiteral("АМолоко"));
    // The pair takes two UTF-16 units, so removing only one of them, or counting the cursor on by
    // one, would show here or in the text above.
    EXPECT_EQ(edit->cursorPosition(), 1);
}

TEST_F(QtBackendTest, MemoAppendsAndClears) {
    tk::ShowWindow(sample.window);
    tk::ClearLines(sample.memo);
    auto* memo = Find<QPlainTextEdit>("Memo1");
    EXPECT_EQ(memo->toPlainText(), QString());
    tk::AddLine(sample.memo, W("Работа начата"));
    tk::AddLine(sample.memo, W("Обработанo записей 2"));
    // The widget is read only after this flush, so the test does not rely on appended lines being
    // there at once. The clearing above is expected without one.
    backend.FlushMemos();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Работа начата\nОбработанo записей 2"));
    tk::SetVisible(sample.memo, false);  // a property change keeps the lines
    EXPECT_EQ(memo->blockCount(), 2);
}

// The exception must not travel up through Qt's event handling. It ends in a message box under the
// application title, with a full stop added to its text, and the window stays open.
TEST_F(QtBackendTest, AnExceptionFromAHandlerIsShownAndTheProgramGoesOn) {
    tk::SetApplicationTitle(W("БД товаров"));
    sample.run.onEvent = [] { throw std::runtime_error("boom"); };
    tk::ShowWindow(sample.window);
    QString title, text;
    // Has to be set before the click: the box blocks inside click() until it is closed, so only
    // this callback can look at it and press its button.
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->buttons().first()->click();
    });
    Find<QPushButton>("BitBtn2")->click();
    EXPECT_EQ(title, QStringLiteral("БД товаров"));
    EXPECT_EQ(text, QStringLiteral("boom."));
    EXPECT_TRUE(backend.WidgetOf(sample.window)->isVisible());
}

// Closing the window is just a request: the close is refused and the program's handler is told,
// once for each attempt. Only HideWindow takes the window off the screen.
TEST_F(QtBackendTest, WindowCloseGoesToTheProgram) {
    int requests = 0;
    sample.window.onCloseRequest = [&] { ++requests; };
    tk::ShowWindow(sample.window);
    QWidget* top = backend.WidgetOf(sample.window);
    EXPECT_FALSE(top->close());
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(top->isVisible());
    // With no handler set the close is refused all the same, so a missing handler does not let the
    // window vanish.
    sample.window.onCloseRequest = nullptr;
    EXPECT_FALSE(top->close());
    EXPECT_TRUE(top->isVisible());
    tk::HideWindow(sample.window);
    EXPECT_FALSE(top->isVisible());
}

// Stricter than the sample window, which keeps its minimise and maximise buttons: here the system
// menu and both of those go as well. WindowMinMaxButtonsHint combines the two button flags, so a
// false result means that neither is set.
TEST_F(QtBackendTest, MainWindowHasNoCloseButton) {
    tk::Window main = MakeWindow("Form1", 734, 448);
    tk::ShowWindow(main);
    QWidget* top = backend.WidgetOf(main);
    EXPECT_FALSE(top->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(top->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(top->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(top->size(), QSize(734, 448));
}

// ---- Modal services --------------------------------------------------------

// What the user does in a box: press a key on the button that has the focus
// (after moving the focus to `focus`, when given), or click a button.
struct BoxAction {
    int key;        // 0: click the `button`
    QString button;  // the button to click, or to focus before the key
};

// Does the action on the box; Escape on a box that must not answer it, and
// a window close, leave the box open, so the test answers "Нет" after them.
void Act(QMessageBox* box, const BoxAction& action) {
    QAbstractButton* named = nullptr;
    // Buttons are matched by the text the user sees. An empty name matches none and leaves `named`
    // null, so a key then goes to the button the box focused by itself, which is how the preset
    // answer is tested.
    for (QAbstractButton* b : box->buttons())
        if (b->text() == action.button) named = b;
    if (action.key == 0) {
        ASSERT_NE(named, nullptr);
        named->click();
        return;
    }
    if (named) named->setFocus();
    // The box's own focus child: the application's focus widget lags until the
    // window manager has activated the box, which a loaded machine delays.
    QWidget* target = box->focusWidget() ? box->focusWidget() : box;
    PressKey(target, action.key);
}

// Each row opens a real box through AskUser, acts on it from the callback and compares the
// returned answer. The box is modal, so the callback only gathers what it sees into the locals,
// and most of the checks follow once AskUser has returned.
TEST_F(QtBackendTest, QuestionsAnswerEnterOnTheFocusedButtonAndEscapeOnlyWithCancel) {
    const QString yes = QStringLiteral("Да"), no = QStringLiteral("Нет"), cancel = QStringLiteral("Отмена");
    struct Case {
        tk::AskKind kind;
        BoxAction action;
        int answer;  // 0: the box stays open after the action
        tk::AskDefault preset = tk::AskDefault::Yes;
    };
    const Case cases[] = {
        {tk::YesNo, {0, yes}, tk::IdYes},
        {tk::YesNo, {0, no}, tk::IdNo},
        {tk::YesNo, {Qt::Key_Return, QString()}, tk::IdYes},  // "Да" has the focus at first
        {tk::YesNo, {Qt::Key_Return, no}, tk::IdNo},
        {tk::YesNo, {Qt::Key_Enter, no}, tk::IdNo},
        {tk::YesNo, {Qt::Key_Escape, QString()}, 0},  // nothing: typed data must survive a stray Escape
        {tk::YesNoCancel, {0, yes}, tk::IdYes},
        {tk::YesNoCancel, {0, no}, tk::IdNo},
        {tk::YesNoCancel, {0, cancel}, tk::IdCancel},
        {tk::YesNoCancel, {Qt::Key_Return, QString()}, tk::IdYes},
        {tk::YesNoCancel, {Qt::Key_Return, cancel}, tk::IdCancel},
        {tk::YesNoCancel, {Qt::Key_Escape, QString()}, tk::IdCancel},
        // A question whose "Да" overwrites or deletes: Enter at first says "Нет".
        {tk::YesNo, {Qt::Key_Return, QString()}, tk::IdNo, tk::AskDefault::No},
        {tk::YesNo, {Qt::Key_Enter, yes}, tk::IdYes, tk::AskDefault::No},
        {tk::YesNoCancel, {Qt::Key_Return, QString()}, tk::IdNo, tk::AskDefault::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " key " << c.action.key << " "
                                        << c.action.button.toStdString() << " preset "
                                        << static_cast<int>(c.preset));
        QStringList buttons;
        QString title, text;
        // Starts at an icon the box must not have, so the NoIcon check below fails if the callback
        // never ran.
        QMessageBox::Icon icon = QMessageBox::Warning;
        bool stayedOpen = false, closeRefused = false;
        int width = 0;
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            width = box->width();
            Act(box, c.action);
            // Lets the effects of the click or key settle before the box is asked whether it is
            // still open.
            QApplication::processEvents();
            stayedOpen = box->isVisible();
            if (!stayedOpen) return;
            if (c.kind == tk::YesNo) {
                box->close();  // a window-manager close is no answer either
                closeRefused = box->isVisible();
            }
            // A box left open would keep AskUser from returning, so it is answered here. That is
            // why a row with answer 0 expects IdNo from the call.
            ClickButton(box, no);
        });
        // The program's texts break lines with a carriage return; the box must show a newline in
        // its place.
        const int answer =
            tk::AskUser(W("Файл существует.\rПерезаписать?"), W("Запрос выполнения"), c.kind, c.preset);
        EXPECT_EQ(answer, c.answer == 0 ? tk::IdNo : c.answer);
        EXPECT_EQ(stayedOpen, c.answer == 0);
        if (c.answer == 0) {
            // Set only in the YesNo branch of the callback, which is enough because the one row
            // with answer 0 is a YesNo question.
            EXPECT_TRUE(closeRefused);
        }
        EXPECT_EQ(title, QStringLiteral("Запрос выполнения"));
        EXPECT_EQ(text, QStringLiteral("Файл существует.\nПерезаписать?"));
        EXPECT_EQ(icon, QMessageBox::NoIcon);
        QFont bold = QApplication::font();
        bold.setBold(true);
        // Measured in bold, the wider form, because a window manager may draw captions so. A
        // QMessageBox sizes itself to its contents, not to its title, so the width has to be seen
        // to separately.
        EXPECT_GT(width, QFontMetrics(bold).horizontalAdvance(title)) << "the caption would be cut";
        // The order of a message box's buttons depends on the platform's style, so both lists are
        // sorted and only the set of texts is compared.
        buttons.sort();
        QStringList expected{yes, no};
        if (c.kind == tk::YesNoCancel) expected << cancel;
        expected.sort();
        EXPECT_EQ(buttons, expected);
    }
}

// The question is just "Да?", so only the caption can account for the width. The margin of 100
// pixels asks for room beyond the bare text.
TEST_F(QtBackendTest, ALongCaptionWidensTheBox) {
    const std::string caption = W("Запрос сохранения выполненных изменений в файле товаров магазина");
    int width = 0;
    OnNextModal([&](QWidget* modal) {
        width = modal->width();
        ClickButton(modal, QStringLiteral("Да"));
    });
    tk::AskUser(W("Да?"), caption, tk::YesNo);
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GT(width, QFontMetrics(bold).horizontalAdvance(Q(caption)) + 100);
}

// Two kinds of box: a plain message shows its text unchanged and without an icon, while an
// exception gets the critical icon and a full stop after its text.
TEST_F(QtBackendTest, ModalMessageCarriesTheApplicationTitle) {
    tk::SetApplicationTitle(W("БД товаров"));
    QString title, text;
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        ClickButton(box, box->buttons().first()->text());
    });
    tk::ShowModalMessage(W("Ошибка инициализации порта"));
    EXPECT_EQ(title, QStringLiteral("БД товаров"));
    EXPECT_EQ(text, QStringLiteral("Ошибка инициализации порта"));

    // The callback serves one box only, so the second needs its own, set before ShowException
    // blocks.
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        text = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        box->buttons().first()->click();
    });
    backend.ShowException("std::bad_alloc");
    EXPECT_EQ(text, QStringLiteral("std::bad_alloc."));
}

// An input dialog opens, a result dialog saves; each is titled for its file.
TEST_F(QtBackendTest, FileDialogsReturnTheChosenPathUnderTheirTitles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("товары.tov"));
    // Creates an empty file, which the temporary QFile closes at the end of the statement; the row
    // that demands an existing file needs it.
    QFile(existing).open(QIODevice::WriteOnly);
    // The directory is handed over in the program's own string form and with the platform's
    // separators, the same form in which the chosen path is compared below.
    const std::string initialDir = tkqt::FromQtDropping(QDir::toNativeSeparators(dir.path()));

    struct Case {
        tk::DialogKind kind;
        bool mustExist;
        QString name;  // empty: cancel
        tk::DialogOutcome outcome;
    };
    const Case cases[] = {
        {tk::DialogKind::Input, true, QStringLiteral("товары.tov"), tk::DialogOutcome::Chosen},
        {tk::DialogKind::Input, true, QString(), tk::DialogOutcome::Cancelled},
        {tk::DialogKind::Result, false, QStringLiteral("новый.tov"), tk::DialogOutcome::Chosen},
        // A name Windows-1251 cannot write is refused, never changed.
        {tk::DialogKind::Result, false, QStringLiteral("日本.tov"), tk::DialogOutcome::BadName},
    };
    for (const Case& c : cases) {
        const bool result = c.kind == tk::DialogKind::Result;
        QStringList filters;
        QString title, shownDir, accept;
        // The mode starts at Directory and `confirms` at true, values no row expects, so a
        // callback that never ran cannot pass for a correct dialog.
        QFileDialog::FileMode mode = QFileDialog::Directory;
        QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
        bool confirms = true;
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            filters = dialog->nameFilters();
            title = dialog->windowTitle();
            shownDir = dialog->directory().absolutePath();
            mode = dialog->fileMode();
            acceptMode = dialog->acceptMode();
            accept = dialog->labelText(QFileDialog::Accept);
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            if (c.name.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(dir.filePath(c.name));
            // QFileDialog declares its accept() protected, while QDialog's is public. The call is
            // virtual, so the cast only opens the way and QFileDialog's own accept still runs,
            // with its checks on the chosen name.
            static_cast<QDialog*>(dialog)->accept();
        });
        // A marker to show that a cancelled dialog or a refused name leaves the caller's path
        // untouched.
        std::string path = "unchanged";
        // The input rows pass an empty title and expect "Открыть" for it; the result rows pass
        // their own title, and their button says "Сохранить".
        EXPECT_EQ(tk::RunOpenDialog(c.kind, result ? W("Результирующий файл") : "", initialDir, "*.tov|*.tov",
                                    c.mustExist, path),
                  c.outcome)
            << c.name.toStdString();
        EXPECT_EQ(filters, QStringList{QStringLiteral("*.tov (*.tov)")});
        EXPECT_EQ(shownDir, QDir(dir.path()).absolutePath());
        EXPECT_EQ(mode, c.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        EXPECT_EQ(title, result ? QStringLiteral("Результирующий файл") : QStringLiteral("Открыть"));
        EXPECT_EQ(acceptMode, result ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(accept, result ? QStringLiteral("Сохранить") : QStringLiteral("Открыть"));
        EXPECT_FALSE(confirms);  // the program asks about an existing file itself
        if (c.outcome == tk::DialogOutcome::Chosen) {
            EXPECT_EQ(Q(path), QDir::toNativeSeparators(dir.filePath(c.name)));
        } else {
            EXPECT_EQ(path, "unchanged");
        }
    }
}

// Qt's own texts come from its Russian translations.
TEST_F(QtBackendTest, StandardButtonsSpeakRussian) {
    // The box is never shown: its buttons have their texts as soon as they are made, so the
    // translations must be loaded before this line.
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
}

// A Windows filter alternates descriptions and patterns, parted by "|"; Qt wants "description
// (patterns)" entries joined by ";;". Within one entry the semicolons become blanks, so
// "Text|*.txt;*.log" turns into "Text (*.txt *.log)". An empty filter stays empty instead of
// becoming an entry with nothing in it.
TEST(QtFilterText, WindowsFiltersBecomeQtNameFilters) {
    EnsureQtApp();
    struct Case {
        const char* filter;
        QString expected;
    };
    const Case cases[] = {
        {"*.tov|*.tov", QStringLiteral("*.tov (*.tov)")},
        {"*.spr|*.spr|*.*|*.*", QStringLiteral("*.spr (*.spr);;*.* (*.*)")},
        {"Text|*.txt;*.log", QStringLiteral("Text (*.txt *.log)")},
        {"*.txt", QStringLiteral("*.txt (*.txt)")},  // a description without its pattern
        {"", QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(tkqt::FilterToQt(c.filter), c.expected) << c.filter;
}

TEST(QtTickCount, CountsMillisecondsForward) {
    EnsureQtApp();
    tkqt::QtBackend backend;
    const uint32_t start = backend.TickCount();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    // Waits on the steady clock without sleeping, so at least 20 ms have really passed when the
    // loop ends.
    while (std::chrono::steady_clock::now() < until) {}
    // Unsigned subtraction gives the right distance even if the 32-bit counter wraps between the
    // two readings.
    const uint32_t elapsed = backend.TickCount() - start;
    EXPECT_GE(elapsed, 20u);
    // Loose enough for a busy machine, yet it still tells the unit: a count in microseconds would
    // be at least 20000 here.
    EXPECT_LT(elapsed, 2000u);
}

}  // namespace
