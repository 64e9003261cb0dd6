/*
 * Lets tests drive real Qt widgets: it creates the application, converts text between UTF-8,
 * Windows-1251 and QString, and feeds clicks and keys to widgets. A modal window holds its caller
 * in a nested event loop, so OnNextModal has to be called before the code that opens the window.
 * Its callback then runs inside that loop and can answer with ClickButton or PressKey.
 */
#include "tests/qt/qt_test_util.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "backends/qt/qt_text.h"
#include "backends/qt/qt_russian.h"
#include "textio/cp1251.h"

void EnsureQtApp() {
    // QApplication keeps references to argc and argv for its whole life, so they must outlast this
    // call.
    static int argc = 1;
    static char name[] = "bdtovar_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = nullptr;
    if (app) return;
    app = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tkqt::UseRussianInQt();
}

std::string W(std::string_view utf8) {
    std::string out;
    if (!Utf8ToCp1251(utf8, out)) throw std::invalid_argument("not Windows-1251 text");
    return out;
}

QString Q(std::string_view cp1251) { return tkqt::ToQt(cp1251); }

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

void OnNextModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        // Stopped before act runs: act may pump events itself, and another tick would then call it
        // a second time.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start(5);
}

void ClickButton(QWidget* box, const QString& text) {
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    throw std::runtime_error("no button " + text.toStdString());
}

void PressKey(QWidget* widget, int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    if (modifiers != Qt::NoModifier) return QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

void TypeText(QWidget* widget, const QString& text) {
    // Key code 0 names no key, so the widget has only the event's text to go by.
    for (QChar ch : text) PressKey(widget, 0, QString(ch));
}

// Fontconfig and D-Bus keep their caches to the end of the process; that is no leak
// of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
