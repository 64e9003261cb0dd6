// The user-interface services on Qt: message and question windows, the file
// dialog, event pumping, the tick counter and the application title.

#include <QApplication>
#include <QDir>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPushButton>
#include <algorithm>
#include <chrono>

#include "backends/qt/file_columns.h"
#include "backends/qt/column_dialog_window.h"
#include "backends/qt/qt_backend.h"
#include "backends/qt/qt_text.h"

namespace tkqt {

namespace {

// Room the window manager takes from a title bar beside the title: the
// window's icon and its buttons.
constexpr int TitleBarReserve = 140;

// A message or question box. Without a Cancel button Escape and a window
// close do nothing, so that only a button answers (one Escape must not say
// "Нет" and throw typed data away).
class ProgramBox : public QMessageBox {
public:
    ProgramBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* owner)
        : QMessageBox(icon, title, text, QMessageBox::NoButton, owner) {
        setTextFormat(Qt::PlainText);
        KeepTitleWhole();
    }
    bool escapeAnswers = true;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!escapeAnswers && event->matches(QKeySequence::Cancel)) return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (!escapeAnswers) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    // The box is at least as wide as its title in the title bar's bold font,
    // so the window manager never shortens the title.
    void KeepTitleWhole() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!grid) return;
        QFont bold = font();
        bold.setBold(true);
        const int width = QFontMetrics(bold).horizontalAdvance(windowTitle()) + TitleBarReserve;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
};

}  // namespace

namespace {

// The nearest existing directory of `dir` (itself or a parent), so that a
// dialog never starts somewhere unrelated when the directory is missing.
QString ExistingDirectory(const QString& dir) {
    QDir at(dir.isEmpty() ? QDir::currentPath() : dir);
    at.makeAbsolute();
    while (!at.exists() && at.cdUp()) {
    }
    return at.path();
}

}  // namespace

QtBackend::QtBackend() {
    memoTimer_.setSingleShot(true);
    wakeTimer_.setSingleShot(true);
    wakeTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&memoTimer_, &QTimer::timeout, [this] { FlushMemos(); });
    SetTableView(this);
}

QtBackend::~QtBackend() {
    if (CurrentTableView() == this) SetTableView(nullptr);
}

// A modal window with the text and an OK button, titled with the
// application title.
void QtBackend::ShowModalMessage(std::string_view text) {
    FlushMemos();  // the log so far shows behind the modal window
    ProgramBox box(QMessageBox::NoIcon, appTitle_, MessageToQt(text), OwnerWindow());
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

// A question without icon over the program's window. Escape and a window
// close give Cancel in a three-way question and nothing in a Yes/No one;
// Enter presses the focused button ("Да" at first, or "Нет" or "Отмена" when
// the preset says so).
int QtBackend::AskUser(std::string_view text, std::string_view caption, tk::AskKind kind,
                       tk::AskDefault preset) {
    FlushMemos();  // the log so far shows behind the modal window
    ProgramBox box(QMessageBox::NoIcon, ToQt(caption), MessageToQt(text), OwnerWindow());
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    QPushButton* cancel = nullptr;
    if (kind == tk::YesNoCancel) cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    if (preset == tk::AskDefault::Yes) box.setDefaultButton(yes);
    else box.setDefaultButton(preset == tk::AskDefault::Cancel && cancel ? cancel : no);
    box.escapeAnswers = cancel != nullptr;
    if (cancel) box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes) return tk::IdYes;
    if (cancel && box.clickedButton() != no) return tk::IdCancel;
    return tk::IdNo;
}

void QtBackend::PumpEvents() { QCoreApplication::processEvents(); }

// Sleeps in the event loop until an event comes, at the latest when the wake
// timer runs out; the events that came are handled. A millisecond or less
// is left only when the counter is about to change, finer than a timer
// waits: then the events are pumped without waiting.
void QtBackend::WaitForEvents(uint32_t ms) {
    if (ms <= 1) {
        PumpEvents();
        return;
    }
    wakeTimer_.start(static_cast<int>(std::min<uint32_t>(ms, 60000)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wakeTimer_.stop();
}

bool QtBackend::RunColumnDialog(tk::ColumnDialog& dialog) {
    FlushMemos();  // the log so far shows behind the modal window
    ColumnDialogWindow window(dialog, [this](const std::string& text) { ShowModalMessage(text); }, OwnerWindow());
    return window.exec() == QDialog::Accepted;
}

// The file dialog: an open dialog, or for a result a save dialog with its
// "Сохранить" (the program asks about an existing file itself), titled for
// what the file is for; the chosen path comes back with the platform's
// separators. A name that Windows-1251 cannot write is refused rather than
// changed, so that the program never opens a different file than the one
// chosen.
tk::DialogOutcome QtBackend::RunOpenDialog(tk::DialogKind kind, std::string_view title,
                                           std::string_view initialDir, std::string_view filter,
                                           bool fileMustExist, std::string& path) {
    FlushMemos();  // the log so far shows behind the modal window
    const bool result = kind == tk::DialogKind::Result;
    // The platform's own dialog where the desktop offers one (a portal, the
    // desktop's theme), Qt's dialog elsewhere.
    QFileDialog dialog(OwnerWindow(), title.empty() ? QStringLiteral("Открыть") : ToQt(title),
                       ExistingDirectory(ToQt(initialDir)));
    dialog.setAcceptMode(result ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::Accept, result ? QStringLiteral("Сохранить") : QStringLiteral("Открыть"));
    dialog.setFileMode(fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(FilterToQt(filter));
    // Qt's own dialog: sizes and dates in Russian, and room for the columns
    // (name, size, type, date) to show whole, the name taking what the
    // others leave. A native dialog has no such view.
    dialog.setProxyModel(new RussianFileColumns(&dialog));
    dialog.resize(dialog.sizeHint().expandedTo(QSize(780, 460)));
    if (auto* details = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return tk::DialogOutcome::Cancelled;
    }
    const QString chosen = QDir::toNativeSeparators(dialog.selectedFiles().first());
    std::string cp1251;
    if (!FromQt(chosen, cp1251)) return tk::DialogOutcome::BadName;
    path = std::move(cp1251);
    return tk::DialogOutcome::Chosen;
}

// Milliseconds of a monotonic clock, kept as the 32-bit counter wraps.
uint32_t QtBackend::TickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// The standard exception message: a stop icon, the application title and the
// exception's text ending in a full stop.
void QtBackend::ShowException(std::string_view what) {
    FlushMemos();  // the log so far shows behind the modal window
    QString text = what.empty() ? QStringLiteral("Неизвестная ошибка") : ToQt(what);
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    ProgramBox box(QMessageBox::Critical, appTitle_, text, OwnerWindow());
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

// The title of the message windows. Not Qt's application display name: Qt
// would append it to every window caption.
void QtBackend::SetApplicationTitle(std::string_view title) { appTitle_ = ToQt(title); }

}  // namespace tkqt
