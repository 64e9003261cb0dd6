// The product table window's run: the file chosen and loaded as the record
// operations do, the window shown until it closes, and the scanner polled
// meanwhile.

#include "table/form3.h"


#include "operation/log.h"
#include "productdb/load_save.h"
#include "productdb/product_table.h"
#include "productdb/record_file.h"
#include "scanner/poll_scanner.h"
#include "textio/file_choice.h"
#include "textio/file_handle.h"
#include "textio/result_target.h"
#include "toolkit/services.h"

// ---- The window of the run under way ----------------------------------------------
TForm3* Form3 = nullptr;

namespace {

// Polls the scanner set in the main window until the window closes; each
// barcode read goes to the table.
void PollUntilClosed() {
    PollScanner({.openPause = 10,
                 .pause = 50,
                 .stopped = [] { return Form3->closing; },
                 .reading = [] { return true; },
                 .followSettings = false},
                [](const char* barcode) {
                    if (barcode[0] != '\0') TableBarcodeRead(barcode);
                });
}

}  // namespace

void PrepareTableWindow(TForm3& form, const char* path) {
    form.path = path;
    form.caption = std::string("Таблица товаров — ") + FileNameOf(path);
    ResetRows(form.rows, Products.count);
    form.loadedCount = Products.count;
    CheckTable(form.findings);
}

namespace {

// Runs the window on the loaded table until it closes, the main window
// hidden meanwhile.
OpResult RunLoadedTable(TForm3& form, const char* path, tk::Window& mainWindow) {
    PrepareTableWindow(form, path);
    Form3 = &form;
    tk::HideWindow(mainWindow);
    tk::TableWindowShown(true);
    PollUntilClosed();
    tk::TableWindowShown(false);
    tk::ShowWindow(mainWindow);
    Form3 = nullptr;
    if (form.discarded) return OpFailed;
    // The memo ends the run with a line also when nothing was to be saved.
    LogLine("Таблица товаров закрыта");
    return OpSucceeded;
}

}  // namespace

OpResult RunProductTable(tk::Window& mainWindow) {
    char path[PathBufferSize] = "";
    TForm3 form;
    {
        const FileHandle file = OpenChosenRecordFile(path, RecordUse::Change, form.lock);
        if (!file || LoadProductTable(file.get()) != OpSucceeded) return OpFailed;
    }
    return RunLoadedTable(form, path, mainWindow);
}

OpResult RunProductTableOf(tk::Window& mainWindow, const char* path) {
    TForm3 form;
    {
        const FileHandle file(OpenInputFile(path));
        if (!file || !LockChosenFile(form.lock, file.get(), path) || LoadProductTable(file.get()) != OpSucceeded)
            return OpFailed;
    }
    return RunLoadedTable(form, path, mainWindow);
}
