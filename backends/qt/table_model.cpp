#include "backends/qt/table_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "backends/qt/qt_text.h"

namespace tkqt {

namespace {

TableColumn ColumnAt(int column) { return static_cast<TableColumn>(column); }

// The stored bytes shown as they are; a control character, which a cell
// could not show, as its visible symbol (U+2400 and on), so a broken name is
// seen as it is.
QString Visible(const std::string& cp1251) {
    QString text = ToQt(cp1251);
    for (QChar& c : text)
        if (c.unicode() < 0x20) c = QChar(0x2400 + c.unicode());
    return text;
}

QString WithoutTrailingBlanks(QString text) {
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

bool Numeric(TableColumn c) {
    return c == TableColumn::Number || c == TableColumn::Price || c == TableColumn::Dept ||
           c == TableColumn::Code || c == TableColumn::Barcode;
}

}  // namespace

int TableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(form_.rows.shown.size());
}

int TableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : TableColumnCount; }

uint32_t TableModel::SlotOf(int row) const { return form_.rows.shown[static_cast<size_t>(row)]; }

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const uint32_t slot = SlotOf(index.row());
    const TableColumn column = ColumnAt(index.column());
    switch (role) {
    case Qt::DisplayRole: return Visible(CellText(form_.Table(), slot, column));
    case Qt::EditRole: return WithoutTrailingBlanks(ToQt(CellText(form_.Table(), slot, column)));
    case Qt::ToolTipRole: {
        const std::string texts = form_.findings.TextsOf(slot);
        return texts.empty() ? QVariant() : QVariant(ToQt(texts));
    }
    case Qt::ForegroundRole:
        return SlotDeleted(form_.Table(), slot) ? QVariant(QBrush(QColor(0x80, 0x80, 0x80))) : QVariant();
    case Qt::BackgroundRole:
        return form_.findings.Has(slot) ? QVariant(QBrush(QColor(0xFF, 0xE0, 0xE0))) : QVariant();
    case Qt::FontRole:
        if (column == TableColumn::Number) {
            QFont font(QStringLiteral("Courier New"));
            font.setStyleHint(QFont::TypeWriter);
            font.setFixedPitch(true);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (Numeric(column) ? Qt::AlignRight : Qt::AlignLeft));
    default: return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= TableColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return ToQt(ColumnTitle(ColumnAt(section)));
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    EditorField field;
    if (index.isValid() && ColumnField(ColumnAt(index.column()), &field)) flags |= Qt::ItemIsEditable;
    return flags;
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid()) return false;
    return SetCell(SlotOf(index.row()), index.column(), value.toString());
}

bool TableModel::SetCell(uint32_t slot, int column, const QString& text) {
    // A character Windows-1251 cannot hold is left out, as the record editor's
    // entries leave it out.
    if (!TableEditCell(form_, slot, ColumnAt(column), FromQtDropping(text))) return false;
    const int64_t row = ShownIndex(form_.rows, slot);
    if (row >= 0) emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), TableColumnCount - 1));
    return true;
}

void TableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= TableColumnCount) return;
    // The view asks once for the order the rows already have, when sorting
    // is switched on.
    const bool descending = order == Qt::DescendingOrder;
    if (form_.rows.sortColumn == ColumnAt(column) && form_.rows.descending == descending) return;
    // The rows are all placed anew: a reset, after which the window selects
    // the state's selection again.
    beginResetModel();
    TableSortBy(form_, ColumnAt(column), descending);
    endResetModel();
}

void TableModel::Reset() {
    beginResetModel();
    endResetModel();
}

void TableModel::CellsChanged() {
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, TableColumnCount - 1));
}

}  // namespace tkqt
