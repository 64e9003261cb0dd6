/*
 * Reads a table in two phases switched by `found`: rows are tried as the header until one fits,
 * then the rows below it are collected until the preview is full.
 */
#include "convert/sheet_preview.h"

#include "convert/table_reading.h"

namespace {

bool HasCell(const SheetRow& row) {
    for (const SheetCell& cell : row.cells)
        if (cell.kind != SheetCell::Kind::Empty) return true;
    return false;
}

}  // namespace

PreviewResult PreviewTable(const char* path, SheetPreview& preview) {
    bool found = false;
    const SheetStartSink sheets = [&found](const std::string&) { return !found; };
    const SheetRowSink sink = [&](SheetRow& row) {
        if (found) {
            // A faulty row is kept even when it has no cells; other empty rows do not count
            // towards PreviewRows.
            if (HasCell(row) || row.fault) preview.rows.push_back(row);
            return preview.rows.size() < PreviewRows ? RowAnswer::Next : RowAnswer::Stop;
        }
        preview.fit = FitHeaderRow(row);
        // The row numbered HeaderSearchRows is the last one tried on a sheet.
        if (!preview.fit.IsHeader()) return row.number < HeaderSearchRows ? RowAnswer::Next : RowAnswer::NextSheet;
        found = true;
        preview.header = row;
        return RowAnswer::Next;
    };
    if (ReadTableRows(path, sheets, sink) == SheetReadResult::Failed) return PreviewResult::Failed;
    return found ? PreviewResult::Found : PreviewResult::NoHeader;
}
