#pragma once
// The product table window's grid model: a QAbstractTableModel straight over
// the product table's slots, through the rows the window shows (the table
// window state's index arrays). It holds no row of its own: each cell is read from its slot
// when the view asks, and an edit goes to the table window's cell command,
// which checks it with the record editor's rules.

#include <QAbstractTableModel>

#include "table/form3.h"

namespace tkqt {

class TableModel : public QAbstractTableModel {
public:
    TableModel(TForm3& form, QObject* parent) : QAbstractTableModel(parent), form_(form) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A typed cell; false (the cell keeps its value) when the record editor's
    // rule refused it, after its message.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // The same for the cell of a slot and a column, wherever its row stands.
    bool SetCell(uint32_t slot, int column, const QString& text);
    void sort(int column, Qt::SortOrder order) override;

    // The slot of a row shown.
    uint32_t SlotOf(int row) const;
    // Every row anew: the rows shown may have changed.
    void Reset();
    // Every cell anew, the same rows.
    void CellsChanged();

private:
    TForm3& form_;
};

}  // namespace tkqt
