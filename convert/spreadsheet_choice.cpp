/*
 * Runs the dialogs for the table to read or write and passes a path on only when its extension
 * gives a known kind. Both choosers fill the caller's buffer and test it with SheetKindOf. The
 * export calls SheetKindOf again on that path to pick its writer.
 */
#include "convert/spreadsheet_choice.h"

#include <cstring>
#include <string>

#include "operation/log.h"
#include "productdb/result_file.h"
#include "textio/file_choice.h"
#include "textio/letter_case.h"
#include "textio/os_files.h"
#include "toolkit/services.h"

// The input dialog shows both kinds at once; the result dialog's entry
// chooses the kind to write.
static const char SheetInputFilter[] = "*.csv;*.xlsx|*.csv;*.xlsx|*.csv|*.csv|*.xlsx|*.xlsx";
static const char SheetResultFilter[] = "*.csv|*.csv|*.xlsx|*.xlsx";

// The extension of the path's last name (after its last point), or nullptr.
static const char* ExtensionOf(const char* path) {
    const char* name = std::strrchr(path, PathSeparator);
    // Cut to the last name first, so a point in a directory name is not taken for an extension.
    name = name ? name + 1 : path;
    const char* point = std::strrchr(name, '.');
    // "table." gives an empty string, not nullptr: it counts as Unknown and is not offered "csv".
    return point ? point + 1 : nullptr;
}

SheetKind SheetKindOf(const char* path) {
    const char* ext = ExtensionOf(path);
    if (ext && EqualNoCase(ext, "csv")) return SheetKind::Csv;
    if (ext && EqualNoCase(ext, "xlsx")) return SheetKind::Xlsx;
    return SheetKind::Unknown;
}

bool ChooseSpreadsheetInput(char* path) {
    if (RunFileDialog(tk::DialogKind::Input, "", "bd_tovar", SheetInputFilter, true, path) != 0) return false;
    if (SheetKindOf(path) != SheetKind::Unknown) return true;
    LogLine("Недопустимое расширение имени файла");
    return false;
}

bool ChooseSpreadsheetResult(char* path) {
    if (RunFileDialog(tk::DialogKind::Result, "Выгрузить таблицу", "bd_tovar", SheetResultFilter, false, path) != 0) return false;
    LogLine("Файл результирующий:");
    LogLine(path);
    // Must precede the kind check, which would refuse a bare name as Unknown.
    if (!ExtensionOf(path) && !AddMissingExtension(path, "csv")) return false;
    if (SheetKindOf(path) == SheetKind::Unknown) {
        LogLine("Недопустимое расширение имени файла");
        return false;
    }
    // Asked last, about the completed name.
    if (AgreeToOverwrite(path)) return true;
    LogLine("Отказ от переписи существующего файла");
    return false;
}
