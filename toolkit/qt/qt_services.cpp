// The user-interface services on Qt: message and question windows, the file
// dialog, event pumping, the tick counter and the application title.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <chrono>

#include "toolkit/qt/qt_backend.h"
#include "toolkit/qt/qt_text.h"

namespace tkqt {

QtBackend::QtBackend() : resultDialogTitle_(QStringLiteral("Открыть")) {
    memoTimer_.setSingleShot(true);
    QObject::connect(&memoTimer_, &QTimer::timeout, [this] { FlushMemos(); });
}

QtBackend::~QtBackend() = default;

// A modal window with the text and an OK button, titled with the
// application title.
void QtBackend::ShowModalMessage(std::string_view text) {
    FlushMemos();  // the log so far shows behind the modal window
    QMessageBox box(QMessageBox::NoIcon, appTitle_, MessageToQt(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// A question without icon and without owner window. Escape and a window
// close give the No answer of a Yes/No question, Cancel of a three-way one.
int QtBackend::AskUser(std::string_view text, std::string_view caption, tk::AskKind kind) {
    FlushMemos();  // the log so far shows behind the modal window
    QMessageBox box(QMessageBox::NoIcon, ToQt(caption), MessageToQt(text));
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    QPushButton* cancel = nullptr;
    if (kind == tk::YesNoCancel) cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel ? cancel : no);
    box.exec();
    if (box.clickedButton() == yes) return tk::IdYes;
    if (cancel && box.clickedButton() != no) return tk::IdCancel;
    return tk::IdNo;
}

void QtBackend::PumpEvents() { QCoreApplication::processEvents(); }

// The open dialog; the chosen path comes back with the platform's separators.
// A name that Windows-1251 cannot write is refused rather than changed, so
// that the program never opens a different file than the one chosen.
tk::DialogOutcome QtBackend::RunOpenDialog(tk::DialogKind kind, std::string_view initialDir,
                                           std::string_view filter, bool fileMustExist,
                                           std::string& path) {
    FlushMemos();  // the log so far shows behind the modal window
    QFileDialog dialog(nullptr, kind == tk::DialogKind::Result ? resultDialogTitle_ : QStringLiteral("Открыть"),
                       ToQt(initialDir));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(FilterToQt(filter));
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
    QMessageBox box(QMessageBox::Critical, appTitle_, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The title of the message windows. Not Qt's application display name: Qt
// would append it to every window caption.
void QtBackend::SetApplicationTitle(std::string_view title) { appTitle_ = ToQt(title); }

void QtBackend::SetResultDialogTitle(std::string_view title) { resultDialogTitle_ = ToQt(title); }

}  // namespace tkqt
