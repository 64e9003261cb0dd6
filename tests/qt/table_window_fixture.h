#pragma once
// The real product table window on the Qt back-end (offscreen platform), run
// as the menu item runs it on a small fixture file of three records.

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "scanner/scanner.h"
#include "table/form3.h"
#include "tests/qt/main_window_fixture.h"
#include "tests/record_line.h"
#include "backends/qt/form3_window.h"
#include "backends/qt/table_model.h"

// A record line of the common file from its fields (Windows-1251 name).
inline std::string Record(char status, const char* barcode, const char* code, const std::string& name,
                          const char* price, const char* dept, const char* taxes) {
    return RecordLine(status, barcode, code, name, std::string(price) + dept + taxes);
}

class TableWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        session.scanner.portIndex = 0;  // no scanner: no port message
        ASSERT_TRUE(QDir(workDir.path()).mkdir(QStringLiteral("bd_tovar")));
        file = workDir.path() + QStringLiteral("/bd_tovar/goods.tov");
        original = Record('7', "4607001234567", "00000123", W("Хлеб белый"), "0000001250", "05", "1200") + "\r\n" +
                   Record('0', "4607001234579", "00000124", W("Молоко"), "0000008990", "01", "0000") + "\r\n" +
                   Record('7', "0000073513537", "00000125", W("яблоки"), "0000000000", "16", "0000") + "\r\n";
        Write(original);
    }

    void Write(const std::string& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string Read() {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll().toStdString();
    }

    // Runs "6.Таблица товаров" on the fixture: the file dialog is answered,
    // `act` runs once the window shows and must end by closing it.
    int RunTable(std::function<void(tkqt::Form3Window*)> act) {
        OnNextModal([this](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(file);
            static_cast<QDialog*>(dialog)->accept();
        });
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, act] {
            tkqt::Form3Window* window = backend.TableWindow();
            if (!window || !window->isVisible()) return;
            timer->stop();
            timer->deleteLater();
            act(window);
        });
        timer->start(5);
        return RunProductTable(session, Form1->window);
    }

    static QString Cell(tkqt::Form3Window* w, int row, TableColumn column, int role = Qt::DisplayRole) {
        return w->Model()->index(row, static_cast<int>(column)).data(role).toString();
    }
    static QStringList Column(tkqt::Form3Window* w, TableColumn column) {
        QStringList texts;
        for (int row = 0; row < w->Model()->rowCount(); ++row) texts << Cell(w, row, column);
        return texts;
    }
    static void Click(tkqt::Form3Window* w, const char* command) { w->Command(QString::fromUtf8(command))->click(); }

    QString file;
    std::string original;
};
