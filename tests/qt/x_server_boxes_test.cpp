// Message and question boxes on a real X server with a window manager: what
// the screen shows where a box stands is the box's own rendering
// (QWidget::grab), in every place the program shows boxes from: at rest, in
// the barcode lookup's polling loop, over the record editor, and over the
// main window at once after the editor has closed; and the progress window
// of many price tags while they are drawn. Run by
// tests/x_server_test.sh under xvfb-run with openbox; skipped on any other
// platform.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "backends/qt/print/print_dialog.h"
#include "editor/editor_exchange.h"
#include "editor/form2.h"
#include "scanner/scanner.h"
#include "tests/qt/main_window_fixture.h"
#include "toolkit/printing.h"

namespace {

// Handles events for `ms` milliseconds: time for the window manager to map,
// place and expose a window, and for the program to paint it.
void Settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Mean difference of the colour channels of two pictures, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) +
                   std::abs(qBlue(p[x]) - qBlue(q[x]));
    }
    return sum / (3.0 * a.width() * a.height());
}

// How far the screen where `window` stands differs from the window's own
// rendering, after time to be mapped and painted; saves both pictures into
// BDTOVAR_SHOTS_DIR (when set) if they differ.
double ScreenDifference(QWidget* window) {
    Settle(400);
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    const QImage screen = window->screen()
                              ->grabWindow(0, origin.x(), origin.y(), window->width(), window->height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QImage own = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double difference = MeanDifference(screen, own);
    if (difference >= 2.0 && !qEnvironmentVariableIsEmpty("BDTOVAR_SHOTS_DIR")) {
        screen.save(qEnvironmentVariable("BDTOVAR_SHOTS_DIR") + QStringLiteral("/box-screen.png"));
        own.save(qEnvironmentVariable("BDTOVAR_SHOTS_DIR") + QStringLiteral("/box-own.png"));
    }
    return difference;
}

// Runs `act` once the record editor shows and waits for a button (polled
// from a timer), however long a loaded machine takes to get there.
void WhenTheEditorWaits(std::function<void()> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (!Form2 || !Form2->window.visible || Form2->Exchange().result != EditorResultValue::Running) return;
        timer->stop();
        timer->deleteLater();
        act();
    });
    timer->start(50);
}

class XServerBoxesTest : public MainWindowTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs a real X server (tests/x_server_test.sh)";
        MainWindowTest::SetUp();
        Settle(500);
    }

    // When the next box shows: compares the screen with the box's own
    // rendering, then presses its first button and runs `then`.
    void LookAtNextBox(const char* where, std::function<void()> then = nullptr) {
        OnNextModal([this, where, then](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr) << where;
            EXPECT_LT(ScreenDifference(box), 2.0) << where << ": the screen does not show the box";
            ++looked;
            box->buttons().first()->click();
            if (then) then();
        });
    }
    int looked = 0;
};

TEST_F(XServerBoxesTest, AQuestionAtRestPaintsOverTheMainWindow) {
    LookAtNextBox("at rest");
    tk::AskUser(W("Изменения сохранить?"), W("Запрос выполнения"), tk::YesNo);
    EXPECT_EQ(looked, 1);
}

TEST_F(XServerBoxesTest, AMessageInTheBarcodePollingPaints) {
    // No scanner: the polling waits without a port (a serial device of the
    // machine, perhaps held by another program, would give a message first).
    session.scanner.portIndex = 0;
    Choose("box_up", 1);
    QTimer::singleShot(500, [this] {
        LookAtNextBox("barcode polling");
        Find<QPushButton>("BitBtn6")->click();  // View without a barcode: refused, the polling ends
    });
    Choose("box_dw", 3);  // the polling runs until View stops it
    EXPECT_EQ(looked, 1);
}

// Over the editor a refusal, then the three-way question over the main
// window the moment the editor has gone.
TEST_F(XServerBoxesTest, BoxesOverTheEditorAndAfterItPaint) {
    session.scanner.portIndex = 0;
    ASSERT_TRUE(QDir(workDir.path()).mkdir(QStringLiteral("bd_tovar")));
    const QString file = QDir(workDir.path()).filePath(QStringLiteral("bd_tovar/a.tov"));
    QFile records(file);
    ASSERT_TRUE(records.open(QIODevice::WriteOnly));
    // Status, barcode, code, name "Молоко", price, department, taxes.
    records.write("7" "4600000000001" "00000001" "\xCC\xEE\xEB\xEE\xEA\xEE" + QByteArray(34, ' ') +
                  "0000001000" "01" "0000\r\n");
    records.close();
    Choose("box_up", 1);
    Choose("box_dw", 1);
    Find<QLineEdit>("Edit1")->setText(QStringLiteral("1"));
    tk::UserSetText(Form1->Edit1, "1");
    OnNextModal([this, file](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(file);
        static_cast<QDialog*>(dialog)->accept();
        WhenTheEditorWaits([this] {
            LookAtNextBox("over the editor", [this] {
                WhenTheEditorWaits([this] {
                    LookAtNextBox("after the editor");  // "Да": save
                    QWidget* editor = backend.WidgetOf(Form2->window);
                    editor->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QStringLiteral("5"));
                    tk::UserSetText(Form2->Edit2, "5");
                    tk::UserClick(Form2->BitBtn1);
                });
            });
            tk::UserSetText(Form2->Edit2, "x");  // a price the editor refuses
            tk::UserClick(Form2->BitBtn1);
        });
    });
    Find<QPushButton>("BitBtn7")->click();  // Edit record 1
    EXPECT_EQ(looked, 2);
}

// Numbered tags, as many as asked for.
struct ManyTags : tk::PriceTagSource {
    uint32_t count;
    explicit ManyTags(uint32_t count) : count(count) {}
    uint32_t TagCount() const override { return count; }
    void Tag(uint32_t i, tk::PriceTag& tag) const override {
        std::snprintf(tag.name, sizeof tag.name, "Tag %u", i);
        std::snprintf(tag.price, sizeof tag.price, "%u.50", i);
        std::snprintf(tag.code, sizeof tag.code, "%u", 100 + i);
        std::snprintf(tag.barcode, sizeof tag.barcode, "0000000000000");
    }
};

// The progress window of many price tags paints while the pages are drawn
// (its value pumps the events); its Cancel stops the drawing.
TEST_F(XServerBoxesTest, ThePriceTagsProgressPaintsWhileTheTagsAreDrawn) {
    tkprint::DialogPrinter printer;
    const QTemporaryDir ascii(QDir::tempPath() + QStringLiteral("/bdtovar-tags-XXXXXX"));  // a Windows-1251 path as it is
    const std::string pdf = (ascii.path() + QStringLiteral("/tags.pdf")).toStdString();
    tk::PrintTarget target;
    target.pdfPath = pdf.c_str();
    double difference = 255;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!progress || !progress->isVisible() || progress->wasCanceled()) return;
        difference = ScreenDifference(progress);
        progress->cancel();
    });
    watch.start(20);
    EXPECT_EQ(printer.Print(nullptr, ManyTags(20000), target), tk::PrintResult::Cancelled);
    EXPECT_LT(difference, 2.0) << "the screen does not show the progress window";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

}  // namespace
