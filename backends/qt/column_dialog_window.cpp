/*
 * Shows the column choice held in a tk::ColumnDialog and writes the user's selection back into it.
 * The constructor builds a drop-down for each field and a preview from the dialog's headers and
 * rows. Load copies the selections into the dialog, asks its refusal function about them and
 * closes the window only when the answer is empty. The dialog is held by reference and must
 * outlive the window.
 */
#include "backends/qt/column_dialog_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "backends/qt/qt_text.h"

namespace tkqt {

namespace {

// A column as the drop-downs and the preview's header name it: its letters
// and its header text.
QString ColumnTitle(const tk::ColumnDialog& dialog, size_t column) {
    return QString::fromLatin1(tk::ColumnLetters(static_cast<int>(column)).c_str()) + QStringLiteral(": ") +
           ToQt(dialog.headers[column]);
}

// The header sets the number of columns, so a preview row shorter than it leaves its last cells
// blank. The table owns its items, and the parent widget owns the table.
QTableWidget* PreviewTable(const tk::ColumnDialog& dialog, QWidget* parent) {
    auto* table = new QTableWidget(static_cast<int>(dialog.preview.size()), static_cast<int>(dialog.headers.size()),
                                   parent);
    table->setObjectName(QStringLiteral("preview"));
    QStringList titles;
    for (size_t c = 0; c < dialog.headers.size(); ++c) titles << ColumnTitle(dialog, c);
    table->setHorizontalHeaderLabels(titles);
    for (size_t r = 0; r < dialog.preview.size(); ++r)
        for (size_t c = 0; c < dialog.preview[r].size(); ++c)
            table->setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(ToQt(dialog.preview[r][c])));
    // The cells are copies for viewing; an edit here would not reach the dialog's data.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

}  // namespace

ColumnDialogWindow::ColumnDialogWindow(tk::ColumnDialog& dialog, std::function<void(const std::string&)> tell,
                                       QWidget* owner)
    : QDialog(owner), dialog_(dialog), tell_(std::move(tell)) {
    setObjectName(QStringLiteral("ColumnDialog"));
    setWindowTitle(QStringLiteral("Столбцы таблицы"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Из какого столбца таблицы брать каждое поле:"), this));
    auto* form = new QFormLayout;
    for (size_t f = 0; f < dialog.fields.size(); ++f) {
        auto* list = new QComboBox(this);
        list->setObjectName(ToQt(dialog.fields[f]));
        // The dash takes position 0, so a list position is the sheet column plus one: chosen -1
        // selects the dash and chosen 2 selects position 3. Load subtracts the one again, and both
        // places must change together.
        list->addItem(QStringLiteral("—"));
        for (size_t c = 0; c < dialog.headers.size(); ++c) list->addItem(ColumnTitle(dialog, c));
        list->setCurrentIndex(dialog.chosen[f] + 1);
        form->addRow(ToQt(dialog.fields[f]) + QLatin1Char(':'), list);
        // The order of lists_ must stay that of dialog.fields, because Load pairs the two by
        // index. The pointers do not own the boxes; Qt's parent widget does.
        lists_.push_back(list);
    }
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Первые строки таблицы:"), this));
    layout->addWidget(PreviewTable(dialog, this));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* load = buttons->addButton(QStringLiteral("Загрузить"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    load->setDefault(true);
    // Accepting goes through Load instead of straight to accept, so that a refusal can keep the
    // window open.
    connect(buttons, &QDialogButtonBox::accepted, this, &ColumnDialogWindow::Load);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(sizeHint().expandedTo(QSize(640, 420)));
}

// The columns as chosen, taken when they can go on; else the refusal is
// told and the dialog stays.
void ColumnDialogWindow::Load() {
    // The selections are stored before refusal is asked because it judges the dialog itself. After
    // a refusal followed by a cancel, chosen therefore keeps the last selection tried, not the one
    // the window opened with.
    for (size_t f = 0; f < lists_.size(); ++f) dialog_.chosen[f] = lists_[f]->currentIndex() - 1;
    const std::string refusal = dialog_.refusal(dialog_);
    if (!refusal.empty()) {
        tell_(refusal);
        return;
    }
    accept();
}

}  // namespace tkqt
