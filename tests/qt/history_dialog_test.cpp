// "7.История версий" in the real window: the file dialog, the list of
// versions as the dialog shows it, the buttons that need a row, the
// question before a restore as a message box, and the file put back. With
// BDTOVAR_SHOTS_DIR set (tools/screenshots.sh) the dialog's picture is
// saved for the guides.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "productdb/file_history.h"
#include "tests/qt/main_window_fixture.h"

namespace {

QByteArray Record(const char* code, const char* name, const char* price) {
    char line[100];
    std::snprintf(line, sizeof line, "74607001234567%s%-40s%s051200\r\n", code, name, price);
    return line;
}

void WriteFile(const char* path, const QByteArray& bytes) {
    QFile file(QString::fromLatin1(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What the dialog showed each time it opened: its rows, cells joined by "|".
struct Seen {
    QStringList rows;
    bool restoreEnabled = false;
};

Seen Look(QDialog* dialog) {
    Seen seen;
    auto* rows = dialog->findChild<QTreeWidget*>(QStringLiteral("rows"));
    for (int i = 0; rows && i < rows->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < rows->columnCount(); ++c) cells << rows->topLevelItem(i)->text(c);
        cells[0] = QStringLiteral("D");  // the date and time of the version
        seen.rows << cells.join(QLatin1Char('|'));
    }
    if (auto* restore = dialog->findChild<QPushButton*>(QStringLiteral("restore")))
        seen.restoreEnabled = restore->isEnabled();
    return seen;
}

TEST_F(MainWindowTest, HistoryDialogListsTheVersionsAndRestoresOne) {
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("bd_tovar")));
    // Three contents of goods.tov: the first checked, each replaced by the
    // next as a save does (a new file renamed over it), so that each version
    // is a second name of the file it was.
    const QByteArray first = Record("00000123", "Milk", "0000001250");
    const QByteArray second = Record("00000123", "Milk", "0000001390") + Record("00000124", "Tea", "0000000500");
    const QByteArray third = Record("00000123", "Milk", "0000001390") + Record("00000124", "Tea", "0000000550");
    WriteFile("bd_tovar/goods.tov", first);
    const int checked = open("bd_tovar/goods.tov", O_RDONLY);
    ASSERT_TRUE(MarkContentsReady("bd_tovar/goods.tov", checked));
    ::close(checked);
    for (const QByteArray& next : {second, third}) {
        ASSERT_EQ(KeepVersion("bd_tovar/goods.tov"), VersionKept::Kept);
        WriteFile("bd_tovar/goods.new", next);
        ASSERT_EQ(std::rename("bd_tovar/goods.new", "bd_tovar/goods.tov"), 0);
    }

    Choose("box_up", 2);
    auto* items = Find<QComboBox>("box_dw");
    const int item = items->findText(QStringLiteral("7.История версий"));
    ASSERT_GE(item, 0);
    Choose("box_dw", item);

    QList<Seen> dialogs;
    QStringList questions;
    bool fileChosen = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal); files && !fileChosen) {
            fileChosen = true;
            files->selectFile(QDir::current().filePath(QStringLiteral("bd_tovar/goods.tov")));
            static_cast<QDialog*>(files)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions << box->text();
            ClickButton(box, QStringLiteral("Да"));
        } else if (auto* dialog = qobject_cast<QDialog*>(modal);
                   dialog && dialog->objectName() == QStringLiteral("ListDialog")) {
            dialogs << Look(dialog);
            if (dialogs.size() == 1 && !qEnvironmentVariable("BDTOVAR_SHOTS_DIR").isEmpty())
                dialog->grab().save(QDir(qEnvironmentVariable("BDTOVAR_SHOTS_DIR"))
                                        .filePath(QStringLiteral("history-dialog.png")));
            dialog->findChild<QPushButton*>(QString::fromLatin1(dialogs.size() == 1 ? "restore" : "close"))->click();
        }
    });
    answer.start(5);
    Find<QPushButton>("BitBtn2")->click();
    answer.stop();

    ASSERT_EQ(dialogs.size(), 2);
    const QString older = QStringLiteral("D|1|готов к загрузке|+1 –0, цены: 1");
    EXPECT_EQ(dialogs[0].rows, (QStringList{QStringLiteral("D|2||+0 –0, цены: 1"), older}));
    EXPECT_TRUE(dialogs[0].restoreEnabled);
    // The replaced contents are the newest version now.
    EXPECT_EQ(dialogs[1].rows, (QStringList{QStringLiteral("D|2||+0 –0, цены: 1"),
                                            QStringLiteral("D|2||+0 –0, цены: 1"), older}));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral("Восстановить версию от ")));
    EXPECT_TRUE(questions[0].endsWith(QStringLiteral("? Текущее содержимое будет сохранено в истории.")));
    QFile restored(QStringLiteral("bd_tovar/goods.tov"));
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    EXPECT_EQ(restored.readAll(), second);
}

}  // namespace
