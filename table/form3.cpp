// The product table window's run: the file chosen and loaded as the record
// operations do, the window shown until it closes, and the scanner polled
// meanwhile.

#include "table/form3.h"

#include <memory>

#include "operation/log.h"
#include "productdb/load_save.h"
#include "productdb/product_table.h"
#include "productdb/record_file.h"
#include "scanner/poll_scanner.h"
#include "textio/file_choice.h"
#include "textio/file_handle.h"
#include "textio/result_target.h"
#include "toolkit/services.h"

namespace {

// Polls the scanner set in the main window (`scanner`) until the window
// closes; each barcode read goes to the table.
void PollUntilClosed(TForm3& form, ScannerSettings& scanner) {
    PollScanner(scanner,
                {.openPause = 10,
                 .pause = 50,
                 .stopped = [&form] { return form.closing; },
                 .reading = [] { return true; },
                 .followSettings = false},
                [&form](const char* barcode) {
                    if (barcode[0] != '\0') TableBarcodeRead(form, barcode);
                });
}

}  // namespace

void PrepareTableWindow(TForm3& form, ProductTable& table, const char* path) {
    form.table = &table;
    form.path = path;
    form.caption = std::string("Таблица товаров — ") + FileNameOf(path);
    ResetRows(form.rows, table.count);
    form.loadedCount = table.count;
    CheckTable(table, form.findings);
}

namespace {

// Runs the window on the loaded table until it closes, the main window
// hidden meanwhile.
OpResult RunLoadedTable(TForm3& form, ProductTable& table, const char* path, Session& session,
                        tk::Window& mainWindow) {
    PrepareTableWindow(form, table, path);
    form.view = CurrentTableView();
    tk::HideWindow(mainWindow);
    if (form.view) form.view->OpenTable(form);
    PollUntilClosed(form, session.scanner);
    if (form.view) form.view->CloseTable();
    form.view = nullptr;
    tk::ShowWindow(mainWindow);
    if (form.discarded) return OpFailed;
    // The memo ends the run with a line also when nothing was to be saved.
    LogLine("Таблица товаров закрыта");
    return OpSucceeded;
}

}  // namespace

OpResult RunProductTable(Session& session, tk::Window& mainWindow) {
    char path[PathBufferSize] = "";
    const auto table = std::make_unique<ProductTable>();
    TForm3 form;
    {
        const FileHandle file = OpenChosenRecordFile(path, RecordUse::Change, form.lock);
        if (!file || LoadProductTable(file.get(), *table) != OpSucceeded) return OpFailed;
    }
    return RunLoadedTable(form, *table, path, session, mainWindow);
}

OpResult RunProductTableOf(Session& session, tk::Window& mainWindow, const char* path) {
    const auto table = std::make_unique<ProductTable>();
    TForm3 form;
    {
        const FileHandle file(OpenInputFile(path));
        if (!file || !LockChosenFile(form.lock, file.get(), path) || LoadProductTable(file.get(), *table) != OpSucceeded)
            return OpFailed;
    }
    return RunLoadedTable(form, *table, path, session, mainWindow);
}
