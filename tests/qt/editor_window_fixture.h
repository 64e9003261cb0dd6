#pragma once
// The real record editor window on the Qt back-end (offscreen platform),
// created with the main window as the program creates it; a test runs the
// editor as a record operation does, on one record.

#include <QPushButton>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "editor/editor_exchange.h"
#include "editor/form2.h"
#include "scanner/scanner.h"
#include "tests/qt/main_window_fixture.h"


class EditorWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        session.scanner.portIndex = 0;  // no scanner: no port message in these runs
        RecordFieldSet& f = exchange.fields;
        std::snprintf(f.status, sizeof f.status, "7");
        std::snprintf(f.barcode, sizeof f.barcode, "4607001234567");
        std::snprintf(f.code, sizeof f.code, "00000123");
        std::snprintf(f.name, sizeof f.name, "%-40s", W("Хлеб").c_str());
        std::snprintf(f.price, sizeof f.price, "0000001250");
        std::snprintf(f.dept, sizeof f.dept, "05");
        std::snprintf(f.taxes, sizeof f.taxes, "1200");
        exchange.recordNumber = std::string("7");  // moved in: GCC 12 -O2 misreads a literal assignment as an overlapping copy
    }

    // The record the runs show, as an operation hands it to the editor; each
    // run hands it back with its result.
    EditorExchange exchange;

    QWidget* Editor() const { return backend.WidgetOf(Form2->window); }
    template <class T>
    T* In(const char* name) {
        T* widget = Editor()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Entry(const char* name) { return In<QLineEdit>(name); }
    QPushButton* Button(const char* name) { return In<QPushButton>(name); }

    // Runs the editor in `mode`; `whileShown` acts as the user once the
    // window shows (from a timer inside the editor's own event loop).
    void RunEditor(EditorModeValue mode, std::function<void()> whileShown) {
        exchange.mode = mode;
        QTimer::singleShot(0, whileShown);
        exchange = RunRecordEditor(exchange);
    }

    // The result of the run under way: Running while it waits for a button.
    static EditorResultValue RunResult() { return Form2->Exchange().result; }

    // Runs `act` once the editor waits for a button again (a new run has
    // filled its fields), polled from a timer.
    void WhenTheNextRunWaits(std::function<void()> act) {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
            if (RunResult() != EditorResultValue::Running || !Form2->window.visible) return;
            timer->stop();
            timer->deleteLater();
            act();
        });
        timer->start(5);
    }

    // The visible buttons of the column, top to bottom.
    QStringList VisibleButtons() {
        QStringList shown;
        for (const char* name : {"BitBtn2", "BitBtn3", "BitBtn7", "BitBtn4", "BitBtn6", "BitBtn1", "BitBtn5"})
            if (Button(name)->isVisible()) shown << Button(name)->text();
        return shown;
    }
};
