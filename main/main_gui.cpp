// The bdtovar program: the main window on the Qt back-end, then the main
// event loop until Exit.

#include <QApplication>
#include <cstdio>
#include <exception>

#include "app/form1.h"
#include "app/start_options.h"
#include "backends/qt/print/print_dialog.h"
#include "backends/qt/qt_backend.h"
#include "backends/qt/qt_russian.h"

int main(int argc, char* argv[]) {
    StartOptions options;
    std::string error;
    if (!ParseStartOptions(argc, argv, options, error) || !options.rest.empty()) {
        std::fprintf(stderr, "%s\nusage: bdtovar [--user-dir | --work-dir DIR]\n",
                     error.empty() ? "unexpected argument" : error.c_str());
        return 2;
    }
    Session session;
    if (!ApplyStartOptions(options, session, error)) {
        std::fprintf(stderr, "bdtovar: %s\n", error.c_str());
        return 2;
    }
    // Qt sees the program name only: the program's options are its own.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The program ends by Exit only; hiding the main window for the record
    // editor must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    tkqt::UseRussianInQt();  // Qt's own dialogs, menus, dates and file types in Russian
    tkqt::QtBackend backend;
    tk::SetBackend(&backend);
    tkprint::DialogPrinter printer;
    tk::SetPrinter(&printer);
    try {
        CreateMainWindow(session);
    } catch (const std::exception& e) {
        backend.ShowException(e.what());
        return 1;
    } catch (...) {
        backend.ShowException("");
        return 1;
    }
    const int code = QApplication::exec();
    DestroyMainWindow();
    tk::SetPrinter(nullptr);
    tk::SetBackend(nullptr);
    return code;
}
