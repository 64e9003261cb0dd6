/*
 * Loads a chosen record file into a table and shows its records one at a time in the editor, in
 * view mode. The loop keeps a zero-based index, checks it, unpacks that record, runs the editor
 * and lets its result pick the next index or end the viewing.
 */
#include "editor/view_records.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "editor/editor_exchange.h"
#include "operation/log.h"
#include "productdb/load_save.h"
#include "productdb/product_table.h"
#include "productdb/record_file.h"
#include "records/unpack_record.h"
#include "textio/file_choice.h"

OpResult ViewRecordLoop(ProductTable& table, std::FILE* file, KeyKind kind, const char* key,
                        const std::string& path) {
    if (LoadProductTable(file, table) != OpSucceeded) return OpFailed;
    const uint32_t count = table.count;
    // Signed and wider than the count, so that -1 for record number 0 stays negative and is caught
    // by the range check.
    int64_t index = 0;
    if (!FirstRecordIndex(table, kind, key, count, &index)) return OpFailed;
    EditorExchange editor{.mode = EditorModeValue::View, .filePath = path};
    for (;;) {
        // The index runs from -1 (record number 0) to the 99999 a key may name.
        editor.recordNumber = std::to_string(static_cast<unsigned>(index + 1));
        if (index < 0 || index >= count) {
            LogLine("Недопустимое значение номера записи");
            return OpFailed;
        }
        // Only an incorrect record ends the viewing with failure; any other outcome is shown.
        if (UnpackRecord(table, static_cast<uint32_t>(index), editor.fields) == UnpackOutcome::Incorrect) return OpFailed;
        editor.clearCommand = table.clearCommand;
        // The exchange is moved in and replaced by the one returned, so the mode and path set
        // before the loop serve later rounds only because the editor hands them back.
        editor = RunRecordEditor(std::move(editor));
        if (editor.result == EditorResultValue::NextRecord) {
            // Stepping wraps round: with 3 records, Next from index 2 goes to 0 and Previous from
            // 0 goes to 2. The range check has already ruled out an empty table, so count - 1
            // cannot underflow.
            index = index + 1 == count ? 0 : index + 1;
        } else if (editor.result == EditorResultValue::PreviousRecord) {
            index = index == 0 ? count - 1 : index - 1;
        } else {
            LogLine("Просмотр закончен");  // Finish (or the window closed)
            return OpSucceeded;
        }
    }
}

OpResult ViewRecords(KeyKind kind, const char* key) {
    char path[PathBufferSize] = "";
    FileLock unused;
    const FileHandle file = OpenChosenRecordFile(path, RecordUse::View, unused);
    if (!file) return OpFailed;
    // A table of the operation's own: nothing else works on it.
    const auto table = std::make_unique<ProductTable>();
    // The loop only borrows the table and the file; both are released here on return, whatever the
    // result.
    return ViewRecordLoop(*table, file.get(), kind, key, path);
}
