#include "backends/qt/form3_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractListModel>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "backends/qt/qt_backend.h"
#include "backends/qt/qt_text.h"
#include "backends/qt/table_keys.h"
#include "backends/qt/table_model.h"
#include "table/form3.h"
#include "table/reprice_plan.h"

namespace tkqt {

namespace {

// The grid's cell editor: the typed text reaches the model once the editor
// has closed, so that a refusal's message window cannot take the focus from
// an editor still open (whose focus loss would commit it a second time).
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The old text shows selected when the editor opens (by a typed key, by
    // Tab from the cell before), so typing replaces it. The cells shown anew
    // while the editor is open (the change of the cell before, committed
    // late) leave its text and selection as they are.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line) return QStyledItemDelegate::setEditorData(editor, index);
        if (line->property("filled").toBool()) return;
        line->setProperty("filled", true);
        line->setText(index.data(Qt::EditRole).toString());
        line->selectAll();
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        auto* line = qobject_cast<QLineEdit*>(editor);
        auto* table = static_cast<TableModel*>(model);
        if (!line) return;
        // The slot, not the row: the rows may be placed anew meanwhile.
        const uint32_t slot = table->SlotOf(index.row());
        const int column = index.column();
        const QString text = line->text();
        QMetaObject::invokeMethod(
            table, [table, slot, column, text] { table->SetCell(slot, column, text); }, Qt::QueuedConnection);
    }
};

// The findings panel's lines, read from the state's findings when shown: a
// check of a large file may give tens of thousands.
class FindingsModel : public QAbstractListModel {
public:
    FindingsModel(const TableFindings& findings, QObject* parent) : QAbstractListModel(parent), findings_(findings) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(findings_.lines.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
        return ToQt(findings_.lines[static_cast<size_t>(index.row())].text);
    }
    void Reset() {
        beginResetModel();
        endResetModel();
    }

private:
    const TableFindings& findings_;
};

// What the bulk price change would do as typed so far: how many of the
// selected rows' prices change, or how many rows it applies to while the
// percentage is not yet one.
QString RepriceCountText(const ProductTable& table, const std::vector<uint32_t>& selected, const QString& percent,
                         const QString& step) {
    const RepricePlan plan = PlanReprice(table, selected, FromQtDropping(percent), FromQtDropping(step));
    if (!plan.refusal.empty() || percent.isEmpty()) return QStringLiteral("Строк к изменению: %1").arg(plan.rows);
    return QStringLiteral("Изменится цен: %1 из %2").arg(plan.changed.size()).arg(plan.rows);
}

// The small dialog of the bulk price change: the percentage and the step,
// with the number of prices it will change. "Изменить" with a percentage
// the change refuses shows the refusal and keeps the dialog open, the text
// selected for typing over.
bool AskReprice(QWidget* parent, const ProductTable& table, const std::vector<uint32_t>& selected, QString* percent,
                QString* step) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Изменение цен"));
    auto* form = new QFormLayout(&dialog);
    auto* percentEdit = new QLineEdit(&dialog);
    percentEdit->setObjectName(QStringLiteral("percent"));
    percentEdit->setPlaceholderText(QStringLiteral("например, 10 или -5"));
    // Wide enough for the whole hint, with the frame and the text margins.
    percentEdit->setMinimumWidth(percentEdit->fontMetrics().horizontalAdvance(percentEdit->placeholderText()) +
                                 4 * percentEdit->fontMetrics().averageCharWidth());
    auto* stepList = new QComboBox(&dialog);
    stepList->setObjectName(QStringLiteral("step"));
    stepList->addItems({QStringLiteral("0.01"), QStringLiteral("0.10"), QStringLiteral("1.00"), QStringLiteral("10.00")});
    auto* count = new QLabel(&dialog);
    count->setObjectName(QStringLiteral("count"));
    form->addRow(QStringLiteral("Процент:"), percentEdit);
    form->addRow(QStringLiteral("Округлять до:"), stepList);
    form->addRow(count);
    const auto recount = [=, &table, &selected] {
        count->setText(RepriceCountText(table, selected, percentEdit->text(), stepList->currentText()));
    };
    recount();
    QObject::connect(percentEdit, &QLineEdit::textChanged, count, recount);
    QObject::connect(stepList, &QComboBox::currentTextChanged, count, recount);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("Изменить"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const RepricePlan plan =
            PlanReprice(table, selected, FromQtDropping(percentEdit->text()), FromQtDropping(stepList->currentText()));
        if (plan.refusal.empty()) return dialog.accept();
        tk::ShowModalMessage(plan.refusal);
        percentEdit->setFocus();
        percentEdit->selectAll();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    *percent = percentEdit->text();
    *step = stepList->currentText();
    return true;
}

}  // namespace

Form3Window::Form3Window(TForm3& form) : form_(form) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(ToQt(form_.caption));
    setWindowFlags(Qt::Window);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Поиск:"), this));
    find_ = new QLineEdit(this);
    find_->setObjectName(QStringLiteral("find"));
    find_->setPlaceholderText(QStringLiteral("наименование, код или штрих-код"));
    find_->setClearButtonEnabled(true);
    top->addWidget(find_, 1);
    filter_ = new QComboBox(this);
    filter_->setObjectName(QStringLiteral("filter"));
    filter_->addItems({QStringLiteral("Все записи"), QStringLiteral("С замечаниями"), QStringLiteral("Удаленные")});
    top->addWidget(filter_);
    clearFlag_ = new QCheckBox(QStringLiteral("Очистка старой БД перед загрузкой в ЮРМ новой"), this);
    clearFlag_->setObjectName(QStringLiteral("CheckBox1"));
    top->addWidget(clearFlag_);
    layout->addLayout(top);

    model_ = new TableModel(form_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("grid"));
    // The rows' height is set before the rows come: set after, it resizes
    // each of the 60000 sections one by one, a signal apiece.
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid_->font()).height() + 8);
    grid_->setModel(model_);
    grid_->setItemDelegate(new CellDelegate(grid_));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    // The file order first, so that switching sorting on sorts nothing.
    grid_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    grid_->setSortingEnabled(true);
    grid_->horizontalHeader()->setStretchLastSection(true);
    const QFontMetrics metrics(grid_->font());
    for (int c = 0; c < TableColumnCount; ++c) {
        const auto column = static_cast<TableColumn>(c);
        const int text = metrics.horizontalAdvance(QString(static_cast<int>(ColumnWidth(column)), QLatin1Char('0')));
        const int title = metrics.horizontalAdvance(ToQt(ColumnTitle(column)));
        grid_->setColumnWidth(c, std::max(text, title) + 24);
    }

    findings_ = new QListView(this);
    findings_->setObjectName(QStringLiteral("findings"));
    findings_->setUniformItemSizes(true);
    findings_->setModel(new FindingsModel(form_.findings, findings_));
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(grid_);
    split->addWidget(findings_);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    commands_ = new QHBoxLayout;
    AddCommand(QStringLiteral("Добавить"), QKeySequence(Qt::Key_Insert), &Form3Window::Add);
    AddCommand(QStringLiteral("Удалить"), QKeySequence::Delete, &Form3Window::Delete);
    AddCommand(QStringLiteral("Восстановить"), QKeySequence(Qt::CTRL | Qt::Key_R), &Form3Window::Restore);
    undo_ = AddCommand(QStringLiteral("Отменить"), QKeySequence::Undo, &Form3Window::Undo);
    redo_ = AddCommand(QStringLiteral("Повторить"), QKeySequence(Qt::CTRL | Qt::Key_Y), &Form3Window::Redo);
    AddCommand(QStringLiteral("Изменить цены"), QKeySequence(Qt::CTRL | Qt::Key_P), &Form3Window::Reprice);
    AddCommand(QStringLiteral("Ценники"), QKeySequence(Qt::CTRL | Qt::Key_T), &Form3Window::PrintTags);
    AddCommand(QStringLiteral("Проверить"), QKeySequence(Qt::Key_F9), &Form3Window::Check);
    AddCommand(QStringLiteral("Сохранить"), QKeySequence::Save, &Form3Window::Save);
    commands_->addStretch(1);
    AddCommand(QStringLiteral("Закрыть"), QKeySequence(Qt::CTRL | Qt::Key_W), &Form3Window::Close);
    layout->addLayout(commands_);

    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), find_, [this] { find_->setFocus(); }, Qt::WindowShortcut);
    new TableKeys(this, find_, grid_, [this] { Redo(); });

    connect(find_, &QLineEdit::textChanged, this, [this](const QString& text) {
        TableFind(form_, FromQtDropping(text));
        model_->Reset();
    });
    connect(filter_, &QComboBox::activated, this, [this](int index) {
        TableFilter(form_, static_cast<RowFilter>(index));
        model_->Reset();
    });
    connect(clearFlag_, &QCheckBox::clicked, this, [this](bool checked) { TableSetClearFlag(form_, checked); });
    connect(model_, &QAbstractItemModel::modelReset, this, &Form3Window::ShowSelection);
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &Form3Window::TakeSelection);
    connect(findings_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { FindingClicked(current.row()); });
    connect(findings_, &QListView::clicked, this, [this](const QModelIndex& index) { FindingClicked(index.row()); });

    clearFlag_->setChecked(TableClearFlag(form_));
    ShowFindings();
    ShowHistory();
    resize(1000, 640);
}

QPushButton* Form3Window::AddCommand(const QString& text, const QKeySequence& keys, void (Form3Window::*act)()) {
    auto* button = new QPushButton(text, this);
    button->setShortcut(keys);
    button->setToolTip(keys.toString(QKeySequence::NativeText));
    if (act) connect(button, &QPushButton::clicked, this, act);
    commands_->addWidget(button);
    return button;
}

QPushButton* Form3Window::Command(const QString& text) const {
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

void Form3Window::ShowChange(const TableChange& change) {
    if (change.countBefore != change.countAfter) {
        Refresh();
        return;
    }
    model_->CellsChanged();
    clearFlag_->setChecked(TableClearFlag(form_));
    ShowFindings();
    ShowHistory();
}

void Form3Window::Refresh() {
    // The search and the filter may have been set aside to show a row.
    const QSignalBlocker blockFind(find_);
    const QSignalBlocker blockFilter(filter_);
    const QString find = ToQt(form_.rows.find);
    if (find_->text() != find) find_->setText(find);
    filter_->setCurrentIndex(static_cast<int>(form_.rows.filter));
    clearFlag_->setChecked(TableClearFlag(form_));
    model_->Reset();  // its reset shows the selection again
    ShowFindings();
    ShowHistory();
}

// The grid's selected rows become the state's selection.
void Form3Window::TakeSelection() {
    if (showingSelection_) return;
    std::vector<uint32_t> selected;
    for (const QModelIndex& row : grid_->selectionModel()->selectedRows()) selected.push_back(model_->SlotOf(row.row()));
    form_.selection = std::move(selected);
}

void Form3Window::ShowSelection() {
    // Rows in ranges of neighbours, so that selecting every row stays quick.
    std::vector<int32_t> rowOf(form_.rows.order.size() + 1, -1);
    const std::vector<uint32_t>& shown = form_.rows.shown;
    for (size_t row = 0; row < shown.size(); ++row)
        if (shown[row] < rowOf.size()) rowOf[shown[row]] = static_cast<int32_t>(row);
    std::vector<int32_t> rows;
    for (uint32_t slot : form_.selection)
        if (slot < rowOf.size() && rowOf[slot] >= 0) rows.push_back(rowOf[slot]);
    std::sort(rows.begin(), rows.end());
    QItemSelection selection;
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
        selection.select(model_->index(rows[i], 0), model_->index(rows[j], TableColumnCount - 1));
        i = j + 1;
    }
    showingSelection_ = true;
    grid_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    showingSelection_ = false;
    TakeSelection();  // rows the search or filter hides are no longer selected
    if (!rows.empty()) {
        const QModelIndex first = model_->index(rows.front(), 0);
        grid_->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        grid_->scrollTo(first);
    }
}

void Form3Window::ShowFindings() {
    const QSignalBlocker block(findings_->selectionModel());
    static_cast<FindingsModel*>(findings_->model())->Reset();
}

// The undo buttons follow the history.
void Form3Window::ShowHistory() {
    undo_->setEnabled(form_.history.Changed());
    redo_->setEnabled(form_.history.CanRedo());
}

// A finding's row is revealed, and the grid takes the keys.
void Form3Window::FindingClicked(int row) {
    if (row < 0 || static_cast<size_t>(row) >= form_.findings.lines.size()) return;
    const uint32_t slot = form_.findings.lines[static_cast<size_t>(row)].slot;
    if (slot == NoSlot) return;
    TableReveal(form_, slot);
    grid_->setFocus();
}

// ---- Commands ------------------------------------------------------------------------

void Form3Window::Add() { TableAddRow(form_, ""); }

void Form3Window::Delete() { TableMarkSelected(form_, true); }

void Form3Window::Restore() { TableMarkSelected(form_, false); }

void Form3Window::Undo() { TableUndo(form_); }

void Form3Window::Redo() { TableRedo(form_); }

void Form3Window::Reprice() {
    QString percent, step;
    if (!AskReprice(this, form_.Table(), form_.selection, &percent, &step)) return;
    TableReprice(form_, FromQtDropping(percent), FromQtDropping(step));
}

void Form3Window::PrintTags() {
    setEnabled(false);  // the PDF's dialog and log lines pump events: no second command meanwhile
    TablePrintTags(form_);
    setEnabled(true);
}

void Form3Window::Check() {
    TableCheck(form_);
    model_->Reset();
    ShowFindings();
}

void Form3Window::Save() {
    setEnabled(false);  // the save's log lines pump events: no second command meanwhile
    TableSave(form_);
    setEnabled(true);
    ShowHistory();  // a save starts the history anew
}

void Form3Window::Close() {
    setEnabled(false);
    TableClose(form_);
    setEnabled(true);
}

// A close by the window manager is the Close command.
void Form3Window::closeEvent(QCloseEvent* event) {
    event->ignore();
    Close();
}

}  // namespace tkqt

// ---- The back-end's hooks ----------------------------------------------------------

namespace tkqt {

void QtBackend::OpenTable(TForm3& form) {
    CloseTable();
    tableWindow_ = new Form3Window(form);
    tableWindow_->show();
    tableWindow_->raise();
    tableWindow_->activateWindow();
}

void QtBackend::CloseTable() {
    FlushMemos();
    delete tableWindow_;
    tableWindow_ = nullptr;
}

void QtBackend::TableChanged(const TableChange& change) {
    if (tableWindow_) tableWindow_->ShowChange(change);
}

void QtBackend::TableUpdated() {
    if (tableWindow_) tableWindow_->Refresh();
}

}  // namespace tkqt
