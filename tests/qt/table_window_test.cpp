// The real product table window on the Qt back-end (offscreen platform): the
// grid's model over the table, a cell refused by the record editor's rule
// through the grid's own editor, sorting by the headers, a click on a
// finding, undo, and saving on close. Each test runs the window as the menu
// item does, from the file dialog to the close.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <functional>

#include "backends/qt/form3_window.h"
#include "backends/qt/print/print_dialog.h"
#include "backends/qt/table_model.h"
#include "scanner/scanner.h"
#include "table/form3.h"
#include "tests/pdf_readback.h"
#include "tests/qt/table_window_fixture.h"
#include "toolkit/printing.h"

namespace {

TEST_F(TableWindowTest, TheGridShowsEveryRecordAsTheEditorShowsItsFields) {
    const int result = RunTable([this](tkqt::Form3Window* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Таблица товаров — goods.tov"));
        EXPECT_FALSE(Main()->isVisible());  // the main window waits, hidden
        QStringList titles;
        for (int c = 0; c < TableColumnCount; ++c)
            titles << w->Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_EQ(titles, QStringList({"№", "Уд.", "Штрихкод", "Код", "Наименование", "Цена", "Отдел", "Налоги"}));
        ASSERT_EQ(w->Model()->rowCount(), 3);
        EXPECT_EQ(Column(w, TableColumn::Number), QStringList({"1", "2", "3"}));
        EXPECT_EQ(Column(w, TableColumn::Deleted), QStringList({"", "Да", ""}));
        EXPECT_EQ(Column(w, TableColumn::Barcode), QStringList({"4607001234567", "4607001234579", "73513537"}));
        EXPECT_EQ(Column(w, TableColumn::Code), QStringList({"123", "124", "125"}));
        EXPECT_EQ(Column(w, TableColumn::Price), QStringList({"12.50", "89.90", "0.00"}));
        EXPECT_EQ(Column(w, TableColumn::Dept), QStringList({"5", "1", "16"}));
        EXPECT_EQ(Cell(w, 0, TableColumn::Name), QStringLiteral("Хлеб белый") + QString(30, QLatin1Char(' ')));
        EXPECT_EQ(Cell(w, 0, TableColumn::Name, Qt::EditRole), QStringLiteral("Хлеб белый"));
        // The deleted record greyed, the record with a zero price marked with its finding.
        EXPECT_TRUE(w->Model()->index(1, 4).data(Qt::ForegroundRole).isValid());
        EXPECT_FALSE(w->Model()->index(0, 4).data(Qt::ForegroundRole).isValid());
        EXPECT_EQ(Cell(w, 2, TableColumn::Name, Qt::ToolTipRole), QStringLiteral("Запись 3. Нулевая цена"));
        EXPECT_TRUE(w->Model()->index(2, 0).data(Qt::BackgroundRole).isValid());
        EXPECT_TRUE(w->Model()->index(0, 0).data(Qt::FontRole).value<QFont>().fixedPitch());
        EXPECT_FALSE(w->Model()->flags(w->Model()->index(0, 0)) & Qt::ItemIsEditable);
        EXPECT_TRUE(w->Model()->flags(w->Model()->index(0, 5)) & Qt::ItemIsEditable);
        Click(w, "Закрыть");
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Main()->isVisible());
    EXPECT_EQ(Read(), original);
}

TEST_F(TableWindowTest, ARefusedCellShowsTheEditorsMessageAndKeepsItsValue) {
    QStringList messages;
    const int result = RunTable([&](tkqt::Form3Window* w) {
        QTableView* grid = w->Grid();
        const QModelIndex price = w->Model()->index(0, static_cast<int>(TableColumn::Price));
        // Typed through the grid's own editor, committed with Enter.
        auto type = [&](const QString& text) {
            grid->setCurrentIndex(price);
            grid->edit(price);
            auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(price));
            ASSERT_NE(editor, nullptr);
            editor->setText(text);
            PressKey(editor, Qt::Key_Return);
            QCoreApplication::sendPostedEvents();  // the typed text reaches the model
            QApplication::processEvents();
        };
        // "12\n50" as pasted: a line edit keeps the line feed, the rule refuses it.
        for (const char* refused : {"12.5", "1.2.3", "", "12\n50", "123456789"}) {
            OnNextModal([&](QWidget* modal) {
                messages << qobject_cast<QMessageBox*>(modal)->text();
                ClickButton(modal, QStringLiteral("OK"));
            });
            type(QString::fromUtf8(refused));
            EXPECT_EQ(Cell(w, 0, TableColumn::Price), QStringLiteral("12.50")) << refused;
        }
        // The same through the model, for a code.
        OnNextModal([&](QWidget* modal) {
            messages << qobject_cast<QMessageBox*>(modal)->text();
            ClickButton(modal, QStringLiteral("OK"));
        });
        EXPECT_FALSE(w->Model()->setData(w->Model()->index(0, static_cast<int>(TableColumn::Code)),
                                         QStringLiteral("12\n3"), Qt::EditRole));
        EXPECT_EQ(Cell(w, 0, TableColumn::Code), QStringLiteral("123"));
        type(QStringLiteral("12,99"));
        EXPECT_EQ(Cell(w, 0, TableColumn::Price), QStringLiteral("12.99"));
        Click(w, "Отменить");
        EXPECT_EQ(Cell(w, 0, TableColumn::Price), QStringLiteral("12.50"));
        Click(w, "Повторить");
        EXPECT_EQ(Cell(w, 0, TableColumn::Price), QStringLiteral("12.99"));
        OnNextModal([](QWidget* box) {
            EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text(), QStringLiteral("Сохранить изменения?"));
            ClickButton(box, QStringLiteral("Да"));
        });
        Click(w, "Закрыть");
    });
    EXPECT_EQ(result, 0);
    const QString priceMessage = QStringLiteral("Неверный формат или значение в поле 'Цена'");
    EXPECT_EQ(messages, QStringList({priceMessage, priceMessage, priceMessage, priceMessage,
                                     QStringLiteral("Ошибка записи БД товаров. Цена товара"),
                                     QStringLiteral("Неверное значение в поле 'Код'")}));
    std::string expected = original;
    expected.replace(62, 10, "0000001299");
    EXPECT_EQ(Read(), expected);
    EXPECT_TRUE(QFile::exists(workDir.path() + QStringLiteral("/bd_tovar/goods.bak")));
}

TEST_F(TableWindowTest, HeadersSortAndTheNumberColumnGivesTheFileOrderBack) {
    RunTable([](tkqt::Form3Window* w) {
        QHeaderView* header = w->Grid()->horizontalHeader();
        // A click on a header as the mouse gives it.
        auto click = [&](TableColumn c) {
            const QPoint at(header->sectionViewportPosition(static_cast<int>(c)) + 5, header->height() / 2);
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent event(type, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(header->viewport(), &event);
            }
        };
        w->Grid()->selectRow(0);  // record 1 stays selected through the sorts
        click(TableColumn::Price);
        EXPECT_EQ(Column(w, TableColumn::Number), QStringList({"3", "1", "2"}));
        click(TableColumn::Price);
        EXPECT_EQ(Column(w, TableColumn::Number), QStringList({"2", "1", "3"}));
        click(TableColumn::Name);
        EXPECT_EQ(Column(w, TableColumn::Number), QStringList({"2", "1", "3"}));  // М, Х, я: case folded
        click(TableColumn::Number);
        EXPECT_EQ(Column(w, TableColumn::Number), QStringList({"1", "2", "3"}));
        EXPECT_EQ(w->State().selection, std::vector<uint32_t>{0});
        Click(w, "Закрыть");
    });
}

TEST_F(TableWindowTest, AClickOnAFindingSelectsItsRowEvenWhenTheFilterHidesIt) {
    RunTable([](tkqt::Form3Window* w) {
        QListView* findings = w->FindingsPanel();
        ASSERT_EQ(findings->model()->rowCount(), 2);
        EXPECT_EQ(findings->model()->index(0, 0).data().toString(),
                  QStringLiteral("Запись 1. Неверная контрольная цифра штрих-кода 4607001234567, должна быть 2"));
        auto* filter = w->findChild<QComboBox*>(QStringLiteral("filter"));
        filter->setCurrentIndex(2);
        Q_EMIT filter->activated(2);
        EXPECT_EQ(w->Model()->rowCount(), 1);  // the deleted record alone
        // A click on the line of record 3.
        const QRect line = findings->visualRect(findings->model()->index(1, 0));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, line.center(), findings->viewport()->mapToGlobal(line.center()), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(findings->viewport(), &event);
        }
        EXPECT_EQ(w->Model()->rowCount(), 3);
        EXPECT_EQ(filter->currentIndex(), 0);  // the filter shows every row again
        const QModelIndexList selected = w->Grid()->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(Cell(w, selected.front().row(), TableColumn::Number), QStringLiteral("3"));
        EXPECT_EQ(w->State().selection, std::vector<uint32_t>{2});
        Click(w, "Закрыть");
    });
}

// The history starts anew at a save: the undo button greys, and Close
// has nothing to ask.
TEST_F(TableWindowTest, ASaveStartsTheHistoryAnew) {
    const int result = RunTable([](tkqt::Form3Window* w) {
        w->Grid()->selectRow(0);
        Click(w, "Удалить");
        EXPECT_TRUE(w->Command(QStringLiteral("Отменить"))->isEnabled());
        Click(w, "Сохранить");
        EXPECT_FALSE(w->Command(QStringLiteral("Отменить"))->isEnabled());
        EXPECT_FALSE(w->State().Changed());
        Click(w, "Закрыть");
    });
    EXPECT_EQ(result, 0);
    std::string expected = original;
    expected[0] = '0';
    EXPECT_EQ(Read(), expected);
}

TEST_F(TableWindowTest, FindingsFollowEachEditAndAnAddedRowIsSavedOnlyWithACode) {
    QStringList messages;
    RunTable([&](tkqt::Form3Window* w) {
        QAbstractItemModel* panel = w->FindingsPanel()->model();
        const auto shaded = [w](int row) {
            return w->Model()->index(row, static_cast<int>(TableColumn::Name)).data(Qt::BackgroundRole).isValid();
        };
        ASSERT_EQ(panel->rowCount(), 2);
        ASSERT_TRUE(shaded(0));
        // The right check digit: record 1's warning goes, without "Проверить".
        ASSERT_TRUE(w->Model()->setData(w->Model()->index(0, static_cast<int>(TableColumn::Barcode)),
                                        QStringLiteral("4607001234562"), Qt::EditRole));
        EXPECT_EQ(panel->rowCount(), 1);
        EXPECT_FALSE(shaded(0));
        // Record 3 takes record 1's code: the repeat shows at once, and goes with undo.
        ASSERT_TRUE(w->Model()->setData(w->Model()->index(2, static_cast<int>(TableColumn::Code)),
                                        QStringLiteral("123"), Qt::EditRole));
        EXPECT_EQ(panel->index(0, 0).data().toString(), QStringLiteral("Запись 3. Код 00000123 повторяет запись 1"));
        Click(w, "Отменить");
        EXPECT_EQ(panel->rowCount(), 1);

        // An added row has no code yet: the save is refused with the record
        // window's message, and the file stays.
        Click(w, "Добавить");
        EXPECT_TRUE(shaded(3));  // its zero price and blank name
        OnNextModal([&](QWidget* box) {
            messages << qobject_cast<QMessageBox*>(box)->text();
            ClickButton(box, QStringLiteral("OK"));
        });
        Click(w, "Сохранить");
        OnNextModal([](QWidget* box) { ClickButton(box, QStringLiteral("Нет")); });
        Click(w, "Закрыть");
    });
    EXPECT_EQ(messages, QStringList{QStringLiteral("Нулевое значение в поле 'Код'")});
    EXPECT_EQ(Read(), original);
}

// The bulk price dialog tells how many prices it will change as the
// percentage is typed, shows its whole hint, and after a refused percentage
// stays open with the text selected, so that typing replaces it.
TEST_F(TableWindowTest, TheRepriceDialogCountsAndKeepsARefusedPercent) {
    QStringList counts, messages;
    bool hintFits = false, selectedAfterRefusal = false, openAfterRefusal = false;
    RunTable([&](tkqt::Form3Window* w) {
        w->Grid()->selectAll();  // record 2 is deleted: records 1 and 3 have prices to change
        OnNextModal([&](QWidget* dialog) {
            auto* percent = dialog->findChild<QLineEdit*>(QStringLiteral("percent"));
            auto* count = dialog->findChild<QLabel*>(QStringLiteral("count"));
            ASSERT_TRUE(percent && count);
            hintFits = percent->width() >= percent->fontMetrics().horizontalAdvance(percent->placeholderText());
            counts << count->text();
            percent->setText(QStringLiteral("10"));
            counts << count->text();  // record 3's zero price stays zero
            percent->setText(QStringLiteral("-200"));
            OnNextModal([&](QWidget* box) {
                messages << qobject_cast<QMessageBox*>(box)->text();
                ClickButton(box, QStringLiteral("OK"));
                QTimer::singleShot(0, [&, dialog, percent] {
                    openAfterRefusal = dialog->isVisible();
                    selectedAfterRefusal = percent->selectedText() == percent->text();
                    TypeText(percent, QStringLiteral("5"));
                    OnNextModal([&](QWidget* done) {
                        messages << qobject_cast<QMessageBox*>(done)->text();
                        ClickButton(done, QStringLiteral("OK"));
                    });
                    ClickButton(dialog, QStringLiteral("Изменить"));
                });
            });
            ClickButton(dialog, QStringLiteral("Изменить"));
        });
        Click(w, "Изменить цены");
        EXPECT_EQ(Column(w, TableColumn::Price), QStringList({"13.13", "89.90", "0.00"}));
        OnNextModal([](QWidget* box) { ClickButton(box, QStringLiteral("Нет")); });
        Click(w, "Закрыть");
    });
    EXPECT_TRUE(hintFits);
    EXPECT_EQ(counts, QStringList({QStringLiteral("Строк к изменению: 2"), QStringLiteral("Изменится цен: 1 из 2")}));
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_TRUE(selectedAfterRefusal);
    EXPECT_EQ(messages, QStringList({QStringLiteral("Запись 1. Новая цена меньше нуля"), QStringLiteral("Изменено цен: 1")}));
}

TEST_F(TableWindowTest, CommandsGoThroughTheUndoStackAndTheRepriceDialog) {
    QStringList messages;
    const int result = RunTable([&](tkqt::Form3Window* w) {
        w->Grid()->selectRow(0);
        Click(w, "Удалить");
        EXPECT_EQ(Cell(w, 0, TableColumn::Deleted), QStringLiteral("Да"));
        Click(w, "Добавить");
        ASSERT_EQ(w->Model()->rowCount(), 4);
        EXPECT_EQ(w->State().selection, std::vector<uint32_t>{3});
        const QModelIndexList added = w->Grid()->selectionModel()->selectedRows();
        ASSERT_EQ(added.size(), 1);
        EXPECT_EQ(added.front().row(), 3);  // the grid shows the new row, selected
        EXPECT_EQ(w->State().history.changes.size(), 2u);
        Click(w, "Отменить");
        EXPECT_EQ(w->Model()->rowCount(), 3);
        Click(w, "Отменить");
        EXPECT_EQ(Cell(w, 0, TableColumn::Deleted), QString());
        EXPECT_FALSE(w->Command(QStringLiteral("Отменить"))->isEnabled());
        Click(w, "Повторить");
        EXPECT_EQ(Cell(w, 0, TableColumn::Deleted), QStringLiteral("Да"));

        Click(w, "Отменить");
        // The bulk price change of every row: record 2 is deleted, record 3's
        // zero price stays zero.
        w->Grid()->selectAll();
        OnNextModal([&](QWidget* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("percent"))->setText(QStringLiteral("10"));
            dialog->findChild<QComboBox*>(QStringLiteral("step"))->setCurrentIndex(2);  // 1.00
            OnNextModal([&](QWidget* box) {
                messages << qobject_cast<QMessageBox*>(box)->text();
                ClickButton(box, QStringLiteral("OK"));
            });
            ClickButton(dialog, QStringLiteral("Изменить"));
        });
        Click(w, "Изменить цены");
        EXPECT_EQ(Column(w, TableColumn::Price), QStringList({"14.00", "89.90", "0.00"}));
        EXPECT_EQ(w->State().history.changes.size(), 1u);  // the undone changes gave way to the prices
        OnNextModal([](QWidget* box) { ClickButton(box, QStringLiteral("Нет")); });
        Click(w, "Закрыть");
    });
    EXPECT_EQ(messages, QStringList({QStringLiteral("Изменено цен: 1")}));
    EXPECT_EQ(result, 1);  // closed with its changes dropped
    EXPECT_EQ(Read(), original);
}

}  // namespace

namespace {

// The picture of the window for the guide (tools/screenshots.sh): a small
// shop's file with a deleted record and a few findings, searched by nothing.
// "Ценники": the print dialog, its template chosen and remembered, then the
// tags of the selected rows not marked deleted as a PDF file read back by
// pdftotext and pdfinfo (a sheet of 40 labels is one A4 page), confirmed in
// a message over the window; one page of tags shows no progress.
TEST_F(TableWindowTest, PriceTagsOfTheSelectedRows) {
    tkprint::DialogPrinter printer;
    tk::SetPrinter(&printer);
    const QString pdf = workDir.path() + QStringLiteral("/tags.pdf");
    QString title, message;
    const int result = RunTable([&](tkqt::Form3Window* w) {
        w->Grid()->selectAll();  // records 1, 2 (marked deleted) and 3
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<tkprint::PrintDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            auto* templates = dialog->findChild<QComboBox*>(QStringLiteral("template"));
            templates->setCurrentIndex(templates->findText(QStringLiteral("a4-40"), Qt::MatchStartsWith));
            OnNextModal([&](QWidget* next) {
                auto* files = qobject_cast<QFileDialog*>(next);
                ASSERT_NE(files, nullptr);
                EXPECT_EQ(files->nameFilters(), QStringList{QStringLiteral("*.pdf (*.pdf)")});
                OnNextModal([&](QWidget* box) {
                    EXPECT_NE(qobject_cast<QMessageBox*>(box), nullptr);
                    EXPECT_EQ(box->window(), box);
                    message = static_cast<QMessageBox*>(box)->text();
                    ClickButton(box, QStringLiteral("OK"));
                });
                files->selectFile(pdf);
                static_cast<QDialog*>(files)->accept();
            });
            dialog->findChild<QPushButton*>(QStringLiteral("pdf"))->click();
        });
        Click(w, "Ценники");
        EXPECT_EQ(w->findChild<QProgressDialog*>(), nullptr);
        Click(w, "Закрыть");
    });
    tk::SetPrinter(nullptr);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(title, QStringLiteral("Печать ценников"));
    EXPECT_EQ(message, QStringLiteral("Ценники записаны в файл:\n%1\nЦенников: 2").arg(pdf));
    const std::string text = PdfText(pdf.toStdString());
    for (const char* shown : {"Хлеб белый", "12,50", "Код 123", "яблоки", "0,00", "Код 125"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    EXPECT_EQ(text.find("Молоко"), std::string::npos);
    EXPECT_EQ(PdfPageSizes(pdf.toStdString()), std::vector<std::string>{"595 x 842"});
    QFile settings(workDir.path() + QStringLiteral("/print.cfg"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), QByteArray("template=a4-40\r\n"));
}

// "Ценники" of many rows: a progress window over the table window counts
// the tags drawn page by page; "Отмена" there stops the drawing, leaving no
// file and no confirmation, the memo saying it was stopped; left alone it
// ends with the confirmation of all the tags.
TEST_F(TableWindowTest, ManyPriceTagsShowTheirProgressAndCanBeCancelled) {
    std::string bytes;
    for (int i = 1; i <= 100; ++i) {
        char code[12];
        std::snprintf(code, sizeof code, "%08d", i);
        bytes += Record('7', "4607001234567", code, W("Товар"), "0000001250", "01", "0000") + "\r\n";
    }
    Write(bytes);
    tkprint::DialogPrinter printer;
    tk::SetPrinter(&printer);
    struct Case {
        bool cancel;
        bool written;
        QString message;  // the confirmation; none when stopped
    };
    const QString pdf = workDir.path() + QStringLiteral("/tags.pdf");
    for (const Case& c : {Case{true, false, {}},
                          Case{false, true, QStringLiteral("Ценники записаны в файл:\n%1\nЦенников: 100").arg(pdf)}}) {
        SCOPED_TRACE(c.cancel);
        QString progressTitle, message;
        QList<int> values;
        QWidget* owner = nullptr;
        QTimer watch;  // the progress window while the tags are drawn, then the confirmation
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
                progressTitle = progress->windowTitle();
                owner = progress->parentWidget();
                if (values.isEmpty() || values.last() != progress->value()) values << progress->value();
                if (c.cancel) progress->cancel();
            } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                ClickButton(box, QStringLiteral("OK"));
            }
        });
        const int result = RunTable([&](tkqt::Form3Window* w) {
            w->Grid()->selectAll();
            OnNextModal([&](QWidget* modal) {
                auto* dialog = qobject_cast<tkprint::PrintDialog*>(modal);
                ASSERT_NE(dialog, nullptr);
                auto* templates = dialog->findChild<QComboBox*>(QStringLiteral("template"));
                templates->setCurrentIndex(templates->findText(QStringLiteral("a4-40"), Qt::MatchStartsWith));
                OnNextModal([&](QWidget* next) {
                    auto* files = qobject_cast<QFileDialog*>(next);
                    ASSERT_NE(files, nullptr);
                    watch.start(0);
                    files->selectFile(pdf);
                    static_cast<QDialog*>(files)->accept();
                });
                dialog->findChild<QPushButton*>(QStringLiteral("pdf"))->click();
            });
            Click(w, "Ценники");
            watch.stop();
            EXPECT_EQ(owner, w);
            Click(w, "Закрыть");
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(progressTitle, QStringLiteral("Печать ценников"));
        EXPECT_FALSE(values.isEmpty());
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(QFile::exists(pdf), c.written);
        const QStringList memo = MemoLines();
        if (c.written) {
            EXPECT_EQ(PdfPageSizes(pdf.toStdString()).size(), 3u);  // 40 a sheet
            EXPECT_EQ(values.last(), 100) << memo.join('\n').toStdString();
        } else {
            EXPECT_TRUE(memo.contains(QStringLiteral("Прервано оператором"))) << memo.join('\n').toStdString();
        }
    }
    tk::SetPrinter(nullptr);
}

TEST_F(TableWindowTest, DISABLED_Screenshots) {
    const QString shots = qEnvironmentVariable("BDTOVAR_SHOTS_DIR");
    if (shots.isEmpty()) GTEST_SKIP() << "BDTOVAR_SHOTS_DIR is not set";
    const char* names[] = {"Хлеб белый нарезной", "Батон подмосковный", "Молоко 3,2% 1 л", "Кефир 1% 0,5 л",
                           "Сыр российский весовой", "Масло сливочное 82%", "Яйцо куриное С1 10 шт",
                           "Сахар-песок 1 кг", "Чай черный листовой", "Кофе молотый 250 г", "Гречка ядрица 900 г",
                           "Рис круглозерный 1 кг", "Макароны спагетти", "Яблоки Голден весовые",
                           "Бананы весовые", "Вода питьевая 1,5 л", ""};
    std::string bytes;
    for (int i = 0; i < 17; ++i) {
        char barcode[16], code[12], price[12];
        std::snprintf(barcode, sizeof barcode, "460700%06d", 123450 + i * 7);
        int sum = 0;  // the EAN-13 check digit, wrong on purpose for one record
        for (int k = 11; k >= 0; --k) sum += (barcode[k] - '0') * ((11 - k) % 2 ? 1 : 3);
        barcode[12] = static_cast<char>('0' + ((10 - sum % 10) % 10 + (i == 7)) % 10);
        barcode[13] = '\0';
        std::snprintf(code, sizeof code, "%08d", 100 + i);
        std::snprintf(price, sizeof price, "%010d", i == 9 ? 0 : 4990 + i * 1375);
        bytes += Record(i == 4 ? '0' : '7', barcode, i == 12 ? "00000105" : code, W(names[i]), price,
                        i % 3 == 0 ? "01" : "02", i % 2 ? "1200" : "0000") + "\r\n";
    }
    Write(bytes);
    RunTable([&](tkqt::Form3Window* w) {
        w->resize(1060, 560);
        Click(w, "Проверить");
        w->Grid()->selectRow(2);
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(QDir(shots).filePath(QStringLiteral("table-window.png"))));
        Click(w, "Закрыть");
    });
}

}  // namespace
