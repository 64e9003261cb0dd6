// Lookup by barcode on the real window: the main window's scanner polling runs
// as a nested event loop inside the list's handler, a scanned barcode lands in
// Edit1, and choosing another item ends the polling. A pseudo-terminal is the
// scanner; ports.cfg in the work directory names its slave side as port 1.

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "scanner/scanner.h"
#include "tests/qt/main_window_fixture.h"

namespace {

class BarcodeScanTest : public MainWindowTest {
protected:
    void SetUp() override {
        char name[256];
        ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
        // A serial line passes every byte as sent, the scanner's carriage
        // return too, also before the program has opened its side.
        termios raw{};
        ASSERT_EQ(tcgetattr(slave, &raw), 0);
        cfmakeraw(&raw);
        ASSERT_EQ(tcsetattr(slave, TCSANOW, &raw), 0);
        ASSERT_TRUE(workDir.isValid());
        QFile ports(QDir(workDir.path()).filePath(QStringLiteral("ports.cfg")));
        ASSERT_TRUE(ports.open(QIODevice::WriteOnly));
        ports.write(QByteArray(name) + "\n");
        ports.close();
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        close(master);
        close(slave);
    }
    int master = -1, slave = -1;
};

// A barcode the scanner ends with its Enter (a carriage return) is looked up
// at once, as Enter typed in the field does: View asks for its file.
TEST_F(BarcodeScanTest, AScannedBarcodeLandsInEdit1AndItsEnterLooksItUp) {
    auto* ports = Find<QComboBox>("com");
    ASSERT_EQ(ports->count(), 2);
    EXPECT_EQ(ports->itemText(1), QStringLiteral("Com 1"));
    Choose("box_up", 1);

    const QByteArray barcode = "4600000000012";
    for (const QByteArray& ending : {QByteArray(), QByteArray("\r\n")}) {
        SCOPED_TRACE(ending.isEmpty() ? "no Enter" : "Enter");
        QString prompt, scanned;
        bool lookedUp = false;
        QElapsedTimer waited;
        QTimer scanner;
        // Runs inside the polling: sends the barcode once, waits for it to
        // show, then ends the polling as a user does, by choosing another item.
        QObject::connect(&scanner, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                lookedUp = true;
                dialog->reject();
                return;
            }
            if (!waited.isValid()) {
                waited.start();
                prompt = Find<QLabel>("Label2")->text();
                const QByteArray burst = barcode + ending;
                ASSERT_EQ(write(master, burst.constData(), burst.size()), burst.size());
                return;
            }
            scanned = Find<QLineEdit>("Edit1")->text();
            if ((scanned.isEmpty() || (!ending.isEmpty() && !lookedUp)) && waited.elapsed() < 5000) return;
            if (!ending.isEmpty() && MemoLines().last() != QStringLiteral("Операция не выполнена") &&
                waited.elapsed() < 5000)
                return;
            scanner.stop();
            Choose("box_dw", 0);
        });
        scanner.start(20);
        Choose("box_dw", 3);  // returns when the polling has ended
        EXPECT_FALSE(scanner.isActive());
        EXPECT_EQ(prompt, QStringLiteral("      Штрих-код"));
        EXPECT_EQ(scanned, QString::fromLatin1(barcode));
        EXPECT_EQ(lookedUp, !ending.isEmpty()) << MemoLines().join(QLatin1Char(10)).toStdString();
        EXPECT_TRUE(Find<QWidget>("BitBtn6")->isHidden());  // the add item's layout
    }
}

// Another item chosen while the scanner's lookup still asks for its file: the
// polling ends once the lookup is over, and does not start again inside itself
// (the test ends such a polling after 5 seconds itself, and says so).
TEST_F(BarcodeScanTest, AnItemChosenDuringTheScannersLookupEndsThePolling) {
    Choose("box_up", 1);
    bool sent = false, chosen = false, pollingLingered = false;
    QElapsedTimer sinceChosen;
    QTimer scanner;
    QObject::connect(&scanner, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            Choose("box_dw", 0);
            chosen = true;
            sinceChosen.start();
            dialog->reject();
            return;
        }
        if (!sent) {
            sent = true;
            const QByteArray burst = "4600000000012\r\n";
            ASSERT_EQ(write(master, burst.constData(), burst.size()), burst.size());
            return;
        }
        if (chosen && sinceChosen.elapsed() > 5000) {
            pollingLingered = true;
            session.scanner.stop = true;
        }
    });
    scanner.start(20);
    Choose("box_dw", 3);  // returns when the polling has ended
    scanner.stop();
    EXPECT_TRUE(chosen) << MemoLines().join(QLatin1Char(10)).toStdString();
    EXPECT_FALSE(pollingLingered) << MemoLines().join(QLatin1Char(10)).toStdString();
}

}  // namespace
