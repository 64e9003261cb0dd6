#pragma once
// Keys of the product table window beyond its buttons' shortcuts: undo and
// redo reach the table from every widget of the window but an open cell
// editor (which undoes its own typing), Ctrl+Y and Ctrl+Shift+Z both redo,
// and Ctrl+Home / Ctrl+End select the row they move to.

#include <QObject>
#include <functional>

class QLineEdit;
class QTableView;

namespace tkqt {

class TableKeys : public QObject {
public:
    // `text` is the window's own text field (the search), which would
    // otherwise take the undo keys for its own text; `redo` is the window's
    // redo command.
    TableKeys(QWidget* window, QLineEdit* text, QTableView* grid, std::function<void()> redo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* text_;
    QTableView* grid_;
};

}  // namespace tkqt
