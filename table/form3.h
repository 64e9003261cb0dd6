#pragma once
// The product table window ("Таблица товаров — NAME"): the state of one run
// and the commands its controls give. A back-end's view (table/table_view.h)
// shows the window and hands the user's input to these commands. Every
// command that changes the table applies the change, checks again the rows
// it touched (the findings follow each change), keeps it in the history and
// tells the view.

#include <cstdint>
#include <string>
#include <vector>

#include "records/session.h"
#include "table/table_change.h"
#include "table/table_findings.h"
#include "table/table_rows.h"
#include "table/table_view.h"
#include "textio/file_lock.h"
#include "textio/op_result.h"

// Not included: its member `slots` is a Qt keyword, and Qt views include this.
struct ProductTable;

namespace tk {
struct Window;
}

struct TForm3 {
    ProductTable* table = nullptr;  // the table shown, the caller's: set by PrepareTableWindow
    std::string path;     // the loaded common file, as chosen
    FileLock lock;        // keeps a second run off the file while the window shows
    std::string caption;  // "Таблица товаров — NAME"
    TableRows rows;
    uint32_t loadedCount = 0;  // the records as loaded; the rows after them were added here
    TableFindings findings;           // of the last check (the opening is one)
    std::vector<uint32_t> selection;  // the selected slots
    ChangeHistory history;   // the changes since the load or the last save
    TableView* view = nullptr;  // what shows the window, told of each change; none in tests
    bool closing = false;    // Close was accepted: the window's run ends
    bool discarded = false;  // closed with its changes dropped

    ProductTable& Table() const { return *table; }
    // The table differs from the file: a change is in it that no save wrote.
    bool Changed() const { return history.Changed(); }
};

// The operation of "6.Таблица товаров": chooses a common file as the record
// operations do, loads it, and runs the window until it closes, with the
// main window hidden meanwhile; the scanner the session names is polled.
// OpSucceeded; OpFailed no file, a failed load, or the window closed with
// its changes dropped (all logged).
OpResult RunProductTable(Session& session, tk::Window& mainWindow);

// The same window on the common file at `path` (Windows-1251), with no
// choice: the result of an operation the user wants to look at.
OpResult RunProductTableOf(Session& session, tk::Window& mainWindow, const char* path);

// Fills the window's state for `table` as loaded from `path`: the table
// shown (the caller's, outliving the window), the caption, every row in file
// order, and the findings of the check before loading.
void PrepareTableWindow(TForm3& form, ProductTable& table, const char* path);

// ---- Commands ------------------------------------------------------------------
void TableFind(TForm3& form, std::string text);
void TableFilter(TForm3& form, RowFilter filter);
// A click on a column's header: ascending, or the reverse when the rows are
// sorted by that column ascending already.
void TableSort(TForm3& form, TableColumn column);
void TableSortBy(TForm3& form, TableColumn column, bool descending);
void TableSelectOnly(TForm3& form, uint32_t slot);
void TableSelectShown(TForm3& form);
// Selects the slot's row alone and shows it, with every row shown when the
// search or the filter hides it (a barcode scanned, a finding clicked).
void TableReveal(TForm3& form, uint32_t slot);

// The typed text of one cell, checked by the record editor's rule for its
// field and the write check; a refused text shows the rule's message and
// changes nothing. True when the cell took the text.
bool TableEditCell(TForm3& form, uint32_t slot, TableColumn column, const std::string& text);
// A new row at the end with the given barcode (empty: zeros), selected
// alone; refused with the editor's message when the table is full.
bool TableAddRow(TForm3& form, const std::string& barcode);
// Marks the selected rows deleted (status '0') or restores them ('7');
// rows already so are left alone. True when a row changed.
bool TableMarkSelected(TForm3& form, bool deleted);
void TableSetClearFlag(TForm3& form, bool set);
bool TableClearFlag(const TForm3& form);
// The bulk price change of the selected rows as PlanReprice (table/
// reprice_plan.h) works it out; shows how many prices changed, or the
// plan's refusal. True when prices changed.
bool TableReprice(TForm3& form, const std::string& percent, const std::string& step);
// Runs the check before loading on the table as it stands.
void TableCheck(TForm3& form);
// "Ценники": the price tags of the selected rows not marked deleted, in the
// order of the selection, as a PDF file chosen in the result dialog (the
// comparison's tag sheet); what was written where, and how many tags, is
// then told in a message over this window. False when none was written (no
// such row: told; cancelled).
bool TablePrintTags(const TForm3& form);
// The record operations' save (bak copy, write checks, memo lines). A row
// added in the window still with a code of zeros (not marked deleted) is
// shown and the save refused ("Нулевое значение в поле 'Код'"). True when
// the file was written; the history then starts anew.
bool TableSave(TForm3& form);
// Close: with changes not saved, asks "Сохранить изменения?" (Yes saves and
// closes, No drops the changes and closes, Cancel stays). True when the
// window closes.
bool TableClose(TForm3& form);
// Undo or redo of the change the history gives; false when there is none.
bool TableUndo(TForm3& form);
bool TableRedo(TForm3& form);
// A barcode from the scanner: reveals its row, or asks whether to add one.
void TableBarcodeRead(TForm3& form, const std::string& barcode);
