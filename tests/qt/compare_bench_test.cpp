// How long the comparison takes in the real window when it writes a change
// line for nearly every record: the two files of BDTOVAR_BENCH_DIR
// (bd_tovar/old.tov, bd_tovar/new.tov) compared into report/c.txt, the
// dialogs answered at once. Disabled in normal runs; bench/compare_window_bench.sh
// makes the files, runs it and prints the figures.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "tests/qt/main_window_fixture.h"

namespace {

TEST_F(MainWindowTest, DISABLED_CompareBench) {
    const QString benchDir = qEnvironmentVariable("BDTOVAR_BENCH_DIR");
    if (benchDir.isEmpty()) GTEST_SKIP() << "BDTOVAR_BENCH_DIR is not set";
    const QDir dir(benchDir);
    Choose("box_up", 2);
    const int item = Find<QComboBox>("box_dw")->findText(QStringLiteral("6.Сравнение двух общих файлов 'TOV'"));
    ASSERT_GE(item, 0);
    Choose("box_dw", item);
    QStringList chosen = {dir.filePath(QStringLiteral("bd_tovar/old.tov")),
                          dir.filePath(QStringLiteral("bd_tovar/new.tov")),
                          dir.filePath(QStringLiteral("report/c.txt"))};
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); dialog && !chosen.isEmpty()) {
            dialog->selectFile(chosen.takeFirst());
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    answer.start(0);
    QElapsedTimer timer;
    timer.start();
    Find<QPushButton>("BitBtn2")->click();
    const qint64 ms = timer.elapsed();
    const QStringList memo = MemoLines();
    EXPECT_EQ(memo.last(), QStringLiteral("Сравнение успешно завершено")) << memo.mid(memo.size() - 5).join('\n').toStdString();
    std::printf("comparison in the window, %lld memo lines: %lld ms\n", static_cast<long long>(memo.size()),
                static_cast<long long>(ms));
}

}  // namespace
