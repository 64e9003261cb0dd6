#pragma once
// The product table window on Qt ("Таблица товаров — NAME"): the search
// field, the filter, the clear-command check box, the grid over the table
// model, the findings panel and the command row. It renders the table
// window's state and hands the user's input to its commands (table/form3.h),
// the undo buttons included: the history is the state's own.

#include <QWidget>

#include "table/form3.h"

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
    explicit Form3Window(TForm3& form);

    // Shows a change just made: its cells, or every row when their number
    // changed. A cell edit comes from inside the grid's own commit, where the
    // rows must stay as they are.
    void ShowChange(const TableChange& change);
    // Shows the rows, the selection, the check box, the findings and the
    // undo buttons anew after the table changed by other means than a change
    // just made.
    void Refresh();
    // Selects the state's selection in the grid and shows its first row.
    void ShowSelection();

    TForm3& State() const { return form_; }
    TableModel* Model() const { return model_; }
    QTableView* Grid() const { return grid_; }
    QListView* FindingsPanel() const { return findings_; }
    // A command button by its text ("Проверить"...), nullptr when none.
    QPushButton* Command(const QString& text) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* AddCommand(const QString& text, const QKeySequence& keys, void (Form3Window::*act)());
    void TakeSelection();
    void ShowFindings();
    void ShowHistory();
    void FindingClicked(int row);

    // Commands
    void Add();
    void Delete();
    void Undo();
    void Redo();
    void Restore();
    void Reprice();
    void PrintTags();
    void Check();
    void Save();
    void Close();

    TForm3& form_;
    TableModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLineEdit* find_ = nullptr;
    QComboBox* filter_ = nullptr;
    QCheckBox* clearFlag_ = nullptr;
    QListView* findings_ = nullptr;
    QHBoxLayout* commands_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    bool showingSelection_ = false;  // the grid's selection is set from the state's
};

}  // namespace tkqt
