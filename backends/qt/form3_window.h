#pragma once
// The product table window on Qt ("Таблица товаров — NAME"): the search
// field, the filter, the clear-command check box, the grid over the table
// model, the findings panel and the command row. The user's input goes to
// the table window's commands (table/form3.h); each change they make is kept
// in a QUndoStack until the save.

#include <QUndoStack>
#include <QWidget>

#include "table/table_change.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QListView;
class QPushButton;
class QTableView;

namespace tkqt {

class TableModel;

class Form3Window : public QWidget {
public:
    Form3Window();
    ~Form3Window() override;

    // Shows the rows, the selection, the check box and the findings anew
    // after the table changed by other means than the grid's own edits.
    void Refresh();
    // Selects Form3's selection in the grid and shows its first row.
    void ShowSelection();

    TableModel* Model() const { return model_; }
    QTableView* Grid() const { return grid_; }
    QListView* FindingsPanel() const { return findings_; }
    QUndoStack* History() { return &history_; }
    // A command button by its text ("Проверить"...), nullptr when none.
    QPushButton* Command(const QString& text) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* AddCommand(const QString& text, const QKeySequence& keys, void (Form3Window::*act)());
    void Record(TableChange&& change);
    void TakeSelection();
    void ShowFindings();
    void FindingClicked(int row);

    // Commands
    void Add();
    void Delete();
    void Restore();
    void Reprice();
    void PrintTags();
    void Check();
    void Save();
    void Close();

    TableModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLineEdit* find_ = nullptr;
    QComboBox* filter_ = nullptr;
    QCheckBox* clearFlag_ = nullptr;
    QListView* findings_ = nullptr;
    QHBoxLayout* commands_ = nullptr;
    QUndoStack history_;
    bool showingSelection_ = false;  // the grid's selection is set from Form3's
};

}  // namespace tkqt
