#pragma once
// What shows the product table window: a back-end implements it (the Qt one
// as a grid, the runner as lines). The window's run opens the view on its
// state, tells it what the commands changed, and closes it; the view renders
// the state and hands the user's input to the commands (table/form3.h).

struct TForm3;
struct TableChange;

class TableView {
public:
    virtual ~TableView() = default;
    // The window opens on `form`, which lives until CloseTable.
    virtual void OpenTable(TForm3& form) = 0;
    virtual void CloseTable() = 0;
    // A change just made by a command, already in the table and its history.
    virtual void TableChanged(const TableChange& change) { (void)change; }
    // The rows, the selection or the table changed by other means than a
    // change just made (an undo or redo, a row revealed): all shown anew.
    virtual void TableUpdated() {}
};

// The view of the back-end in use, set by the back-end while it exists;
// nullptr when none shows the window.
void SetTableView(TableView* view);
TableView* CurrentTableView();
