#pragma once
// The real main window on the Qt back-end, started as the program starts it,
// in a temporary work directory with a Cyrillic name (and a log directory,
// so that the trace file is written; and an empty ports.cfg, no scanner
// port, unless the test writes its own before this set-up).

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include "app/form1.h"
#include "backends/qt/qt_backend.h"
#include "tests/qt/qt_test_util.h"

class MainWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
    void SetUp() override;
    void TearDown() override;

    // A widget of the main window by its design name.
    template <class T>
    T* Find(const char* name) {
        T* widget = Main()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QWidget* Main() const { return backend.WidgetOf(Form1->window); }
    // Picks an entry of a drop-down list as a user does, from its popup.
    void Choose(const char* list, int index);
    // The memo's lines as shown (waiting lines shown first).
    QStringList MemoLines();

    tkqt::QtBackend backend;
    Session session;
    QTemporaryDir workDir{QDir::tempPath() + QStringLiteral("/работа-XXXXXX")};
    QString previousDir;
};
