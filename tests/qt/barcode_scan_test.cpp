// Lookup by barcode on the real window: the main window's scanner polling runs
// as a nested event loop inside the list's handler, a scanned barcode lands in
// Edit1, and choosing another item ends the polling. A pseudo-terminal is the
// scanner; ports.cfg in the work directory names its slave side as port 1.

#include <pty.h>
#include <unistd.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "tests/qt/main_window_fixture.h"

namespace {

class BarcodeScanTest : public MainWindowTest {
protected:
    void SetUp() override {
        char name[256];
        ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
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

TEST_F(BarcodeScanTest, AScannedBarcodeLandsInEdit1) {
    auto* ports = Find<QComboBox>("com");
    ASSERT_EQ(ports->count(), 2);
    EXPECT_EQ(ports->itemText(1), QStringLiteral("Com 1"));
    Choose("box_up", 1);

    const QByteArray barcode = "4600000000012";
    QString prompt, scanned;
    QElapsedTimer waited;
    QTimer scanner;
    // Runs inside the polling: sends the barcode once, waits for it to show,
    // then ends the polling as a user does, by choosing another item.
    QObject::connect(&scanner, &QTimer::timeout, [&] {
        if (!waited.isValid()) {
            waited.start();
            prompt = Find<QLabel>("Label2")->text();
            ASSERT_EQ(write(master, barcode.constData(), barcode.size()), barcode.size());
            ASSERT_EQ(write(master, "\r", 1), 1);
            return;
        }
        scanned = Find<QLineEdit>("Edit1")->text();
        if (scanned.isEmpty() && waited.elapsed() < 5000) return;
        scanner.stop();
        Choose("box_dw", 0);
    });
    scanner.start(20);
    Choose("box_dw", 3);  // returns when the polling has ended
    EXPECT_FALSE(scanner.isActive());
    EXPECT_EQ(prompt, QStringLiteral("      Штрих-код"));
    EXPECT_EQ(scanned, QString::fromLatin1(barcode));
    EXPECT_TRUE(Find<QWidget>("BitBtn6")->isHidden());  // the add item's layout
}

}  // namespace
