// Questions whose "Да" deletes or overwrites, asked by the real operations:
// a hasty Enter answers "Нет" and the file stays as it was.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "tests/qt/main_window_fixture.h"
#include "tests/record_line.h"

namespace {

// The number makes each record distinct: n = 2 gives barcode 4600000000002 and code 10000002. The
// three adjacent literals join into one 16-character tail.
QByteArray Record(char status, int n) {
    return QByteArray::fromStdString(RecordLine(status, std::to_string(4600000000000LL + n),
                                                std::to_string(10000000 + n), std::string(40, 'N'),
                                                "0000001000" "01" "1000") +
                                     "\r\n");
}

// A file that cannot be opened reads as empty, which also fails a comparison with non-empty
// expected bytes.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(MainWindowTest, EnterOnADestructiveQuestionAnswersNo) {
    const QDir dir(workDir.path());
    const QString tov = dir.filePath(QStringLiteral("товары.tov"));
    const QByteArray records = Record('7', 1) + Record('0', 2) + Record('7', 3);
    struct Case {
        int group, item;
        QStringList files;  // chosen in the dialogs, in order
        QString question;
        QString refusal;    // the memo line that tells the No
    };
    const Case cases[] = {
        {0, 3, {tov}, QStringLiteral("Записи, помеченные как удаленные, удалить?"), QStringLiteral("Отказ от удаления")},
        {2, 3, {tov, dir.filePath(QStringLiteral("таблица.csv"))}, QStringLiteral("Файл уже существует. Переписать?"),
         QStringLiteral("Операция не выполнена")},
        // Both "Да" (update) and "Нет" (replace) write: Enter cancels.
        {2, 4, {dir.filePath(QStringLiteral("таблица.csv")), tov},
         QStringLiteral("Файл уже существует. Обновить его данными таблицы?"),
         QStringLiteral("Отказ от продолжения выполнения")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question.toStdString());
        // Both files are written anew for each case, so one case's damage cannot hide in the next,
        // and the targets exist before the run, which the overwrite questions depend on.
        QFile file(tov);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(records);
        file.close();
        QFile target(dir.filePath(QStringLiteral("таблица.csv")));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("kept\r\n");
        target.close();

        Choose("box_up", c.group);
        Choose("box_dw", c.item);
        QStringList chosen = c.files, questions;
        QTimer answer;
        // One click can open several modal windows in turn, so this timer keeps ticking until the
        // click returns, where OnNextModal would answer only one. File dialogs take the paths in
        // the order listed in the case.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !chosen.isEmpty()) {
                dialog->selectFile(chosen.takeFirst());
                static_cast<QDialog*>(dialog)->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
                // A box is left for a later tick until its default button is among its buttons. A
                // text already answered is skipped, so a box still closing gets no second answer;
                // the questions within one run therefore need different texts.
                if (!box->buttons().contains(box->defaultButton()) || questions.contains(box->text())) return;
                questions << box->text();
                if (box->buttons().size() == 1) {
                    box->defaultButton()->click();  // a message: OK
                    return;
                }
                // Return goes to the widget with the focus, as a typed key would, and no button is
                // named here: the answer depends on which one the box itself has made ready for
                // Enter.
                PressKey(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            }
        });
        answer.start(5);
        Find<QPushButton>("BitBtn2")->click();
        answer.stop();
        EXPECT_TRUE(questions.contains(c.question)) << questions.join('\n').toStdString();
        EXPECT_TRUE(MemoLines().contains(c.refusal)) << MemoLines().join('\n').toStdString();
        // Both files are compared in each case, since the file at risk differs: the common file in
        // the first and third, the table in the second.
        EXPECT_EQ(ReadAll(tov), records);
        EXPECT_EQ(ReadAll(target.fileName()), QByteArray("kept\r\n"));
    }
}

}  // namespace
