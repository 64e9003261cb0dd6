// The program's start as `bdtovar --user-dir` makes it (options, Qt's
// translations, the back-end, the main window with its port probe), ending
// as soon as the main window is first shown. For bench/desktop_bench.sh.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstdio>

#include "app/form1.h"
#include "app/start_options.h"
#include "backends/qt/qt_backend.h"
#include "backends/qt/qt_russian.h"

int main(int argc, char* argv[]) {
    StartOptions options;
    std::string error;
    Session session;
    if (!ParseStartOptions(argc, argv, options, error) || !ApplyStartOptions(options, session, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tkqt::UseRussianInQt();
    tkqt::QtBackend backend;
    tk::SetBackend(&backend);
    CreateMainWindow(session);
    QWidget* main = backend.WidgetOf(Form1->window);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [main] {
        if (main->windowHandle() && main->windowHandle()->isExposed()) std::_Exit(0);  // no tear-down: the start is measured
    });
    poll.start(0);
    QApplication::exec();
    DestroyMainWindow();
    tk::SetBackend(nullptr);
    return 0;
}
