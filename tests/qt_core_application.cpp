/*
 * Makes one QCoreApplication if none exists, with static arguments because Qt keeps references to
 * them.
 */
#include "tests/qt_core_application.h"

#include <QCoreApplication>

void EnsureQtApplication() {
    static int argc = 1;
    static char name[] = "bdtovar_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) static QCoreApplication application(argc, argv);
}
