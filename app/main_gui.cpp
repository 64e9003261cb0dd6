// The bdtovar program: the main window on the Qt back-end, then the main
// event loop until Exit.

#include <QApplication>
#include <exception>

#include "app/form1.h"
#include "toolkit/qt/qt_backend.h"
#include "toolkit/qt/qt_translations.h"

int main(int, char* argv[]) {
    // The program reads no command-line argument: Qt sees the program name only.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The program ends by Exit only; hiding the main window for the record
    // editor must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    tkqt::InstallQtTranslations();  // Qt's own dialogs and menus in Russian
    tkqt::QtBackend backend;
    tk::SetBackend(&backend);
    try {
        CreateMainWindow();
    } catch (const std::exception& e) {
        backend.ShowException(e.what());
        return 1;
    } catch (...) {
        backend.ShowException("");
        return 1;
    }
    const int code = QApplication::exec();
    DestroyMainWindow();
    tk::SetBackend(nullptr);
    return code;
}
