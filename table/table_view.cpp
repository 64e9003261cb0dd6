/*
 * Keeps a plain pointer to the current view, which it neither owns nor deletes.
 */
#include "table/table_view.h"

namespace {

TableView* currentView = nullptr;

}  // namespace

void SetTableView(TableView* view) { currentView = view; }

TableView* CurrentTableView() { return currentView; }
