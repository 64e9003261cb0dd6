// How long the memo takes for a long operation's log: 60000 lines, each
// followed by an event pump as a log line is. Disabled in normal runs;
// tools/memo-bench.sh runs it and prints the figures. The baseline is the
// same number of lines kept in a plain string list in the same run.

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <cstdio>

#include "operation/log.h"
#include "tests/qt/main_window_fixture.h"

namespace {

constexpr int Lines = 60000;

TEST_F(MainWindowTest, DISABLED_MemoBench) {
    const std::string line = W("Строка 12345: Неверный формат в поле 'Код'");
    QElapsedTimer timer;

    timer.start();
    QStringList baseline;
    for (int i = 0; i < Lines; ++i) {
        baseline << Q(line);
        QApplication::processEvents();
    }
    const qint64 baselineMs = timer.elapsed();

    timer.restart();
    for (int i = 0; i < Lines; ++i) {
        tk::AddLine(Form1->Memo1, line);
        tk::PumpEvents();
    }
    backend.FlushMemos();
    const qint64 memoMs = timer.elapsed();
    EXPECT_EQ(Find<QPlainTextEdit>("Memo1")->blockCount(), Lines + 2);
    std::printf("%d memo lines with a pump each: %lld ms; baseline (string list, same pumps): %lld ms; "
                "ratio %.1f\n",
                Lines, static_cast<long long>(memoMs), static_cast<long long>(baselineMs),
                baselineMs > 0 ? double(memoMs) / double(baselineMs) : 0.0);
}

// 1000 log lines on the real window: each waits for one tick of the
// millisecond counter, so the expected figure is about one second; the
// baseline is the same lines added to the memo with one pump each.
TEST_F(MainWindowTest, DISABLED_LogLineBench) {
    const std::string line = W("Запись 12345, позиция 3. Недопустимый символ");
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 1000; ++i) {
        tk::AddLine(Form1->Memo1, line);
        tk::PumpEvents();
    }
    const qint64 baselineMs = timer.elapsed();
    timer.restart();
    for (int i = 0; i < 1000; ++i) LogLine(line.c_str());
    const qint64 logMs = timer.elapsed();
    std::printf("1000 LogLine calls: %lld ms; baseline (memo line and one pump each): %lld ms\n",
                static_cast<long long>(logMs), static_cast<long long>(baselineMs));
}

}  // namespace
