#pragma once
// The rows the product table window shows: index arrays over the table's
// slots for the sort order and for the rows that pass the search and the
// filter. Only slot numbers are kept; cells are read from the slots of the
// table each call is given.

#include <cstdint>
#include <string>
#include <vector>

#include "records/table_grid.h"
#include "table/table_findings.h"

enum class RowFilter : uint8_t { All, Problems, Deleted };

struct TableRows {
    std::vector<uint32_t> order;  // every slot, in the sort order
    std::vector<uint32_t> shown;  // the slots of `order` that pass search and filter
    TableColumn sortColumn = TableColumn::Number;
    bool descending = false;
    std::string find;             // the search text, Windows-1251
    RowFilter filter = RowFilter::All;
};

// Every slot 0 .. count - 1 in file order, shown; no search, no filter.
void ResetRows(TableRows& rows, uint32_t count);

// Sorts by the column, ascending or descending; ties keep the file order.
// "№" ascending gives the file order.
void SortRows(TableRows& rows, const ProductTable& table, TableColumn column, bool descending,
              const TableFindings& findings);

// Sets the search text or the filter and recomputes the rows shown. A row
// passes the search when its name holds the text (letters of either case) or
// its code or barcode, as shown, begins with it.
void FindRows(TableRows& rows, const ProductTable& table, std::string text, const TableFindings& findings);
void FilterRows(TableRows& rows, const ProductTable& table, RowFilter filter, const TableFindings& findings);
// Recomputes the rows shown under the current search and filter.
void RefreshShown(TableRows& rows, const ProductTable& table, const TableFindings& findings);

// A new slot at the end of the order and of the rows shown, whatever the
// search and filter say, so that the user sees the row just added.
void AppendRow(TableRows& rows, uint32_t slot);
// Takes the slot out of both arrays (an added row undone).
void RemoveRow(TableRows& rows, uint32_t slot);

// The position of the slot among the rows shown, or -1.
int64_t ShownIndex(const TableRows& rows, uint32_t slot);
