#include "backends/qt/table_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QTableView>

namespace tkqt {

namespace {

bool IsUndoOrRedo(const QKeyEvent* key) {
    const QKeyCombination pressed = key->keyCombination();
    return pressed == QKeyCombination(Qt::CTRL, Qt::Key_Z) || pressed == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
           pressed == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
}

}  // namespace

TableKeys::TableKeys(QWidget* window, QLineEdit* text, QTableView* grid, std::function<void()> redo)
    : QObject(window), text_(text), grid_(grid) {
    // The redo button's shortcut is Ctrl+Y; the other common redo key too.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), window, std::move(redo));
    text_->installEventFilter(this);
    grid_->installEventFilter(this);
}

bool TableKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == text_) {
        // Not taken by the search field: the window's shortcuts get them.
        if (event->type() == QEvent::ShortcutOverride && IsUndoOrRedo(key)) {
            event->ignore();
            return true;
        }
        return false;
    }
    // The grid: with Ctrl a move would leave the selection as it was;
    // Ctrl+Home and Ctrl+End select the row they go to. (An open cell
    // editor takes them itself.)
    const bool home = key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Home);
    const bool end = key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_End);
    if (event->type() != QEvent::KeyPress || (!home && !end)) return false;
    const int rows = grid_->model()->rowCount();
    if (rows == 0) return true;
    const int column = grid_->currentIndex().isValid() ? grid_->currentIndex().column() : 0;
    const QModelIndex target = grid_->model()->index(home ? 0 : rows - 1, column);
    grid_->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid_->scrollTo(target);
    return true;
}

}  // namespace tkqt
