// Processor time of the program at rest in the two places that wait in a
// pacing loop: an open record editor and the lookup by barcode without a
// scanner. A benchmark, run by bench/desktop_bench.sh; disabled in the suite.

#include <ctime>

#include <QElapsedTimer>
#include <QTimer>

#include "editor/editor_exchange.h"
#include "editor/form2.h"
#include "scanner/scanner.h"
#include "tests/qt/main_window_fixture.h"

namespace {

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

constexpr int IdleMs = 10000;

TEST_F(MainWindowTest, DISABLED_IdleProcessorTime) {
    session.scanner.portIndex = 0;
    // The record editor, open and untouched.
    double start = 0, used = 0;
    QTimer::singleShot(0, [&] {
        start = ProcessCpuMs();
        QTimer::singleShot(IdleMs, [&] {
            used = ProcessCpuMs() - start;
            backend.WidgetOf(Form2->window)->close();
        });
    });
    RunRecordEditor(EditorExchange{.mode = EditorModeValue::Add});
    std::printf("idle record editor:   %.0f ms of processor time in %d ms (%.2f%%)\n", used, IdleMs,
                100.0 * used / IdleMs);

    // Lookup by barcode selected, no scanner port.
    Choose("box_up", 1);
    QTimer::singleShot(0, [&] {
        start = ProcessCpuMs();
        QTimer::singleShot(IdleMs, [&] {
            used = ProcessCpuMs() - start;
            Choose("box_dw", 0);  // stops the polling
        });
    });
    Choose("box_dw", 3);
    std::printf("idle barcode lookup:  %.0f ms of processor time in %d ms (%.2f%%)\n", used, IdleMs,
                100.0 * used / IdleMs);
}

}  // namespace
