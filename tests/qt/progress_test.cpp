// The progress bar during a run: shown at 0, the share of the file read at
// each pacing point, 100 at the end, never going back, hidden at rest.

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QFile>
#include <QFileDialog>
#include <QProgressBar>
#include <QPushButton>

#include "tests/qt/main_window_fixture.h"

#include <algorithm>

namespace {

// Records the bar's value whenever events are pumped and it shows a new one
// (the program sets it without signals, as it sets every widget).
class ValueLog {
public:
    explicit ValueLog(QProgressBar* bar) {
        QObject::connect(&timer_, &QTimer::timeout, [this, bar] {
            if (bar->isHidden()) return;
            if (values.isEmpty() || values.last() != bar->value()) values << bar->value();
        });
        timer_.start(0);
    }
    QList<int> values;

private:
    QTimer timer_;
};

TEST_F(MainWindowTest, TheProgressBarFollowsTheShareOfTheFileRead) {
    const QString path = QDir(workDir.path()).filePath(QStringLiteral("товары.tov"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 5000; ++i)
        file.write(QByteArray("7") + QByteArray::number(4600000000000LL + i) +
                   QByteArray::number(10000000 + i) + QByteArray(40, 'N') + "0000001000" "01" "1000\r\n");
    file.close();

    auto* bar = Find<QProgressBar>("Progress1");
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->height(), 5);  // a thin bar above the memo
    EXPECT_LE(bar->geometry().bottom(), Find<QWidget>("Memo1")->geometry().top());
    struct Case {
        int item;
        QString last;         // the memo's last line
        bool progressLines;   // "Обработана запись %u" in the memo
    };
    const Case cases[] = {
        {0, QStringLiteral("Успешно"), true},  // the structure check
        // The check before loading keeps its findings in view: progress on the bar only.
        {4, QStringLiteral("Файл готов к загрузке в ЮРМ"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Choose("box_dw", c.item);
        ValueLog log(bar);
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        Find<QPushButton>("BitBtn2")->click();
        const QStringList memo = MemoLines();
        EXPECT_EQ(memo.last(), c.last) << memo.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(memo.contains(QStringLiteral("Обработана запись 1000")), c.progressLines);
        // The end of the file is the last value the bar was given, as it hides.
        if (log.values.last() != bar->value()) log.values << bar->value();
        ASSERT_GE(log.values.size(), 5) << "one value per pacing point";
        EXPECT_EQ(log.values.first(), 0);
        EXPECT_EQ(log.values.last(), 100);
        EXPECT_TRUE(std::is_sorted(log.values.begin(), log.values.end()));
        EXPECT_TRUE(bar->isHidden());
        Find<QPushButton>("BitBtn4")->click();  // Clear
    }
    EXPECT_EQ(Main()->size(), QSize(734, 448));
}

// The comparison: the first file loaded fills the first third of the bar,
// the second file the second, the walk and the change lines it writes the
// last, each stage by several values.
TEST_F(MainWindowTest, TheComparisonsProgressBarMovesOverBothFilesAndItsLines) {
    const QDir dir(workDir.path());
    QFile earlier(dir.filePath(QStringLiteral("old.tov"))), later(dir.filePath(QStringLiteral("new.tov")));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && later.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 20000; ++i) {
        const QByteArray head = QByteArray("7") + QByteArray::number(4600000000000LL + i) +
                                QByteArray::number(10000000 + i) + QByteArray(40, 'N');
        earlier.write(head + "0000001000" "01" "1000\r\n");
        later.write(head + (i % 4 ? "0000001000" : "0000001200") + "01" "1000\r\n");
    }
    earlier.close();
    later.close();
    auto* bar = Find<QProgressBar>("Progress1");
    Choose("box_up", 2);
    const int item = Find<QComboBox>("box_dw")->findText(QStringLiteral("6.Сравнение двух общих файлов 'TOV'"));
    ASSERT_GE(item, 0);
    Choose("box_dw", item);
    QStringList chosen = {earlier.fileName(), later.fileName(), dir.filePath(QStringLiteral("changes.txt"))};
    QList<int> atDialogs;  // the bar as each file dialog opens
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); dialog && !chosen.isEmpty()) {
            atDialogs << bar->value();
            dialog->selectFile(chosen.takeFirst());
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    answer.start(0);
    ValueLog log(bar);
    Find<QPushButton>("BitBtn2")->click();
    answer.stop();
    EXPECT_EQ(MemoLines().last(), QStringLiteral("Сравнение успешно завершено"));
    EXPECT_EQ(atDialogs, QList<int>({0, 33, 66}));
    if (log.values.last() != bar->value()) log.values << bar->value();
    EXPECT_EQ(log.values.first(), 0);
    EXPECT_EQ(log.values.last(), 100);
    EXPECT_TRUE(std::is_sorted(log.values.begin(), log.values.end()));
    const auto within = [&](int from, int to) {
        return std::count_if(log.values.begin(), log.values.end(), [&](int v) { return v > from && v < to; });
    };
    QStringList shown;
    for (int v : log.values) shown << QString::number(v);
    for (const auto& [from, to] : {std::pair{0, 33}, std::pair{33, 66}, std::pair{66, 100}}) {
        SCOPED_TRACE(from);
        EXPECT_GE(within(from, to), 2) << shown.join(' ').toStdString();
    }
    EXPECT_TRUE(bar->isHidden());
}

}  // namespace
