// Windows and controls as widgets: creation at the first showing, updates
// from the model, and user input back to the model.

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "backends/qt/qt_backend.h"
#include "backends/qt/qt_text.h"

namespace tkqt {

namespace {

constexpr int MemoBatchMs = 40;  // longest wait of a memo line before it shows

// A top-level window: a window-manager close goes to the program, which
// decides itself whether and how the window goes away.
class FormWidget : public QWidget {
public:
    explicit FormWidget(tk::Window& w) : window_(w) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (window_.onCloseRequest) tk::Fire(window_.onCloseRequest);
    }
    // Keys the focused control has left (an entry leaves Escape and the page
    // keys) go to the window's handler; a held key acts once.
    void keyPressEvent(QKeyEvent* event) override {
        const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
        tk::WindowKey key;
        if (!window_.onKey || modifiers != Qt::NoModifier || !ToWindowKey(event->key(), &key))
            return QWidget::keyPressEvent(event);
        if (!event->isAutoRepeat()) tk::Fire([this, key] { window_.onKey(key); });
    }

private:
    static bool ToWindowKey(int qtKey, tk::WindowKey* key) {
        switch (qtKey) {
        case Qt::Key_Escape: *key = tk::WindowKey::Escape; return true;
        case Qt::Key_PageUp: *key = tk::WindowKey::PageUp; return true;
        case Qt::Key_PageDown: *key = tk::WindowKey::PageDown; return true;
        default: return false;
        }
    }

    tk::Window& window_;
};

// A button that Enter presses when it has the focus, as Space does.
class ProgramButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && event->modifiers() == Qt::NoModifier) {
            if (!event->isAutoRepeat()) click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

// The border of each window of the program. The main window has no system
// menu, hence no close button (Exit is the only way out); the record editor
// has minimise and maximise only. Both have a fixed size.
Qt::WindowFlags FlagsFor(const tk::Window& w) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (std::strcmp(w.name, "Form2") == 0) flags |= Qt::WindowMinMaxButtonsHint;
    return flags;
}

QColor ToColor(uint32_t rgb) { return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Font and colours of a control as its style says.
void ApplyStyle(QWidget* widget, tk::Kind kind, const tk::Style& style) {
    QFont font = widget->font();
    if (style.monospace) {
        font.setFamilies({QStringLiteral("Courier New")});
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    } else if (style.serif) {
        font.setFamilies({QStringLiteral("Times New Roman")});
        font.setStyleHint(QFont::Serif);
    }
    if (style.pointSize > 0) font.setPointSize(style.pointSize);
    font.setBold(style.bold);
    widget->setFont(font);

    QPalette palette = widget->palette();
    if (style.color != 0) {
        const QColor text = ToColor(style.color);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::ButtonText, text);
    }
    if (style.background != 0 && kind == tk::Kind::Button) {
        palette.setColor(QPalette::Button, ToColor(style.background));
    }
    widget->setPalette(palette);
}

// The widget for one kind of control, with the design-time look.
QWidget* MakeWidget(tk::Kind kind, QWidget* parent) {
    switch (kind) {
    case tk::Kind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    }
    case tk::Kind::Edit:
        return new QLineEdit(parent);
    case tk::Kind::Button:
        return new ProgramButton(parent);
    case tk::Kind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(false);
        return combo;
    }
    case tk::Kind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setReadOnly(true);
        // Read-only text is selectable by mouse only; the keyboard selects
        // and copies too.
        memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return memo;
    }
    case tk::Kind::CheckBox:
        return new QCheckBox(parent);
    case tk::Kind::Progress: {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, 100);
        bar->setTextVisible(false);
        return bar;
    }
    }
    return new QWidget(parent);
}

// The memo's context menu: the toolkit's own entries (copy, select all),
// then the program's. A program entry runs once the menu has closed and its
// signal has returned: the entry may open a dialog, whose event loop would
// otherwise delete the menu under the code still emitting the signal. The
// menu goes away when it hides, by deleteLater.
void ConnectMemoMenu(tk::Control& c, QPlainTextEdit* memo) {
    if (c.menu.empty()) return;
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(memo, &QWidget::customContextMenuRequested, memo, [&c, memo](const QPoint& at) {
        QMenu* menu = memo->createStandardContextMenu(at);
        menu->addSeparator();
        for (const tk::MenuAction& entry : c.menu) {
            QAction* action = menu->addAction(ToQt(entry.text));
            action->setEnabled(!entry.available || entry.available());
            const std::function<void()> run = entry.run;
            QObject::connect(action, &QAction::triggered, memo, [run] { tk::Fire(run); },
                             Qt::QueuedConnection);
        }
        QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
        menu->popup(memo->viewport()->mapToGlobal(at));
    });
}

// User input of a widget goes to the model's user side.
void Connect(tk::Control& c, QWidget* widget) {
    switch (c.kind) {
    case tk::Kind::Button:
        QObject::connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, widget,
                         [&c] { tk::UserClick(c); });
        break;
    case tk::Kind::ComboBox:
        QObject::connect(static_cast<QComboBox*>(widget), &QComboBox::activated, widget,
                         [&c](int index) { tk::UserSelect(c, index); });
        break;
    case tk::Kind::Edit: {
        auto* edit = static_cast<QLineEdit*>(widget);
        QObject::connect(edit, &QLineEdit::returnPressed, edit, [&c] { tk::UserEnter(c); });
        QObject::connect(edit, &QLineEdit::textEdited, edit, [&c, edit](const QString& typed) {
            const std::string text = FromQtDropping(typed);
            const QString kept = ToQt(text);
            if (kept != typed) {
                // A character Windows-1251 cannot hold was typed: it is not taken.
                const QSignalBlocker block(edit);
                const int cursor = edit->cursorPosition() - static_cast<int>(typed.size() - kept.size());
                edit->setText(kept);
                edit->setCursorPosition(cursor < 0 ? 0 : cursor);
            }
            tk::UserSetText(c, text);
        });
        break;
    }
    case tk::Kind::CheckBox:
        QObject::connect(static_cast<QCheckBox*>(widget), &QCheckBox::clicked, widget,
                         [&c](bool checked) { tk::UserCheck(c, checked); });
        break;
    case tk::Kind::Memo:
        ConnectMemoMenu(c, static_cast<QPlainTextEdit*>(widget));
        break;
    case tk::Kind::Label:
    case tk::Kind::Progress:
        break;
    }
}

QStringList ToQtList(const std::vector<std::string>& items) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) list << ToQt(item);
    return list;
}

// A label is at least as large as its text, as an auto-sized label is.
void FitLabel(QLabel* label, const tk::Control& c) {
    const QSize hint = label->sizeHint();
    label->resize(std::max(c.w, hint.width()), std::max(c.h, hint.height()));
}

}  // namespace

QWidget* QtBackend::WidgetOf(const tk::Window& w) const {
    auto it = windows_.find(&w);
    return it == windows_.end() ? nullptr : it->second.get();
}

QWidget* QtBackend::WidgetOf(const tk::Control& c) const {
    auto it = controls_.find(&c);
    return it == controls_.end() ? nullptr : it->second.widget;
}

// Builds the top-level widget of a window with all its controls, centred on
// the screen.
QWidget* QtBackend::CreateWindowWidget(tk::Window& w) {
    auto top = std::make_unique<FormWidget>(w);
    top->setObjectName(QString::fromLatin1(w.name));
    top->setWindowFlags(FlagsFor(w));
    top->setFixedSize(w.clientW, w.clientH);
    for (tk::Control* c : w.controls) CreateControlWidget(*c, top.get());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        top->move(area.center() - QPoint(w.clientW / 2, w.clientH / 2));
    }
    QWidget* raw = top.get();
    windows_[&w] = std::move(top);
    return raw;
}

QWidget* QtBackend::CreateControlWidget(tk::Control& c, QWidget* parent) {
    QWidget* widget = MakeWidget(c.kind, parent);
    widget->setObjectName(QString::fromLatin1(c.name));
    widget->setGeometry(c.x, c.y, c.w, c.h);
    ApplyStyle(widget, c.kind, c.style);
    Mirror& m = controls_[&c];
    m.widget = widget;
    Sync(c, m);
    Connect(c, widget);
    return widget;
}

// Brings the widget in step with the control; it raises no user event.
void QtBackend::Sync(const tk::Control& c, Mirror& m) {
    QWidget* widget = m.widget;
    const QSignalBlocker block(widget);
    switch (c.kind) {
    case tk::Kind::Label: {
        auto* label = static_cast<QLabel*>(widget);
        label->setText(ToQt(c.text));
        FitLabel(label, c);
        break;
    }
    case tk::Kind::Edit: {
        auto* edit = static_cast<QLineEdit*>(widget);
        const QString text = ToQt(c.text);
        if (edit->text() != text) edit->setText(text);  // keeps the cursor while typing
        edit->setReadOnly(c.readOnly);
        edit->setMaxLength(c.maxLength > 0 ? c.maxLength : 32767);
        break;
    }
    case tk::Kind::Button:
        static_cast<QPushButton*>(widget)->setText(ToQt(c.text));
        break;
    case tk::Kind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(widget);
        const QStringList items = ToQtList(c.items);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        if (shown != items) {
            combo->clear();
            combo->addItems(items);
        }
        combo->setCurrentIndex(c.itemIndex);
        break;
    }
    case tk::Kind::Memo:
        // Lines come one at a time through MemoLineAdded; a full refill is
        // needed only when the model's lines no longer extend what is shown
        // and waiting.
        if (m.memoLines + static_cast<size_t>(m.pending.size()) != c.lines.size()) {
            auto* memo = static_cast<QPlainTextEdit*>(widget);
            memo->setPlainText(ToQtList(c.lines).join(QLatin1Char('\n')));
            m.memoLines = c.lines.size();
            m.pending.clear();
        }
        break;
    case tk::Kind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(widget);
        box->setText(ToQt(c.text));
        box->setChecked(c.checked);
        break;
    }
    case tk::Kind::Progress:
        static_cast<QProgressBar*>(widget)->setValue(c.value);
        break;
    }
    widget->setToolTip(ToQt(c.hint));
    widget->setEnabled(c.enabled);
    widget->setHidden(!c.visible);
}

void QtBackend::FocusControl(tk::Control& c) {
    if (QWidget* widget = WidgetOf(c)) widget->setFocus(Qt::OtherFocusReason);
}

void QtBackend::ControlChanged(tk::Control& c) {
    auto it = controls_.find(&c);
    if (it != controls_.end()) Sync(c, it->second);
}

// Each log line is followed by an event pump, and a memo that takes and
// paints one line per pump makes a long operation crawl. So lines are shown
// in batches: at once when none were shown for a while, otherwise when the
// memo timer runs out (or a modal window opens).
void QtBackend::MemoLineAdded(tk::Control& memo, std::string_view line) {
    auto it = controls_.find(&memo);
    if (it == controls_.end()) return;  // the window is built with all its lines
    Mirror& m = it->second;
    if (m.memoLines + static_cast<size_t>(m.pending.size()) + 1 != memo.lines.size()) {
        Sync(memo, m);
        return;
    }
    m.pending << ToQt(line);
    if (!sinceFlush_.isValid() || sinceFlush_.elapsed() >= MemoBatchMs) {
        FlushMemos();
    } else if (!memoTimer_.isActive()) {
        memoTimer_.start(MemoBatchMs);
    }
}

void QtBackend::FlushMemos() {
    memoTimer_.stop();
    sinceFlush_.start();
    for (auto& [control, m] : controls_) {
        if (m.pending.isEmpty()) continue;
        static_cast<QPlainTextEdit*>(m.widget)->appendPlainText(m.pending.join(QLatin1Char('\n')));
        m.memoLines += static_cast<size_t>(m.pending.size());
        m.pending.clear();
    }
}

void QtBackend::WindowShown(tk::Window& w, bool visible) {
    QWidget* top = WidgetOf(w);
    if (!visible) {
        FlushMemos();
        if (top) top->hide();
        return;
    }
    if (!top) top = CreateWindowWidget(w);
    top->setWindowTitle(ToQt(w.caption));
    top->show();
    top->raise();
    top->activateWindow();
}

// Every window goes away; the program ends when control is back in the main
// event loop.
void QtBackend::CloseMainWindow() {
    FlushMemos();
    for (auto& [window, top] : windows_) top->hide();
    QCoreApplication::quit();
}

}  // namespace tkqt
