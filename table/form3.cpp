// The product table window's run: the file chosen and loaded as the record
// operations do, the window shown until it closes, and the scanner polled
// meanwhile.

#include "table/form3.h"

#include <cstring>

#include "app/operation_log.h"
#include "productdb/load_save.h"
#include "productdb/product_table.h"
#include "productdb/record_file.h"
#include "scanner/scanner.h"
#include "textio/file_choice.h"
#include "toolkit/services.h"

// ---- The window of the run under way ----------------------------------------------
TForm3* Form3 = nullptr;

namespace {

// The file's name after its directories.
const char* FileNameOf(const char* path) {
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\') name = p + 1;
    return name;
}

// Polls the scanner set in the main window until the window closes; each
// barcode read goes to the table.
void PollUntilClosed(const TForm3& form) {
    CloseScannerPort();  // the main window's polling may hold it
    PaceAndPump(10);
    bool scanning = false;
    if (ScannerPortIndex > 0 && ScannerPortIndex < 17) {
        scanning = OpenScannerPort(PortNumbers[ScannerPortIndex], ScannerBaud) == 0;
        if (!scanning) tk::ShowModalMessage("Ошибка инициализации порта");
    }
    for (;;) {
        PaceAndPump(50);
        if (form.closing) break;
        char barcode[14];
        if (scanning && ReadBarcode(barcode) == 0 && barcode[0] != '\0') TableBarcodeRead(barcode);
    }
    CloseScannerPort();
}

}  // namespace

void PrepareTableWindow(TForm3& form, const char* path) {
    form.path = path;
    form.caption = std::string("Таблица товаров — ") + FileNameOf(path);
    ResetRows(form.rows, Products.count);
    CheckTable(form.findings);
}

int RunProductTable(tk::Window& mainWindow) {
    char path[PathBufferSize] = "";
    if (!OpenChosenRecordFile(path)) return 1;
    const int loaded = LoadProductTable(CurrentFile);
    CloseFile(CurrentFile);
    if (loaded != 0) return 1;

    TForm3 form;
    PrepareTableWindow(form, path);
    Form3 = &form;
    tk::HideWindow(mainWindow);
    tk::TableWindowShown(true);
    PollUntilClosed(form);
    tk::TableWindowShown(false);
    tk::ShowWindow(mainWindow);
    Form3 = nullptr;
    return form.discarded ? 1 : 0;
}
