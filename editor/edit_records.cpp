/*
 * Edits the records of a chosen file in a table held in memory; the file itself is rewritten only
 * if the run ends in a save. EditRecords opens and locks the file and hands it to EditRecordLoop,
 * which loads the table and shows one record per turn, packing an accepted one back into its slot.
 * The outcome the loop returns decides whether EditRecords fails, asks first or saves at once.
 */
#include "editor/edit_records.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "editor/editor_exchange.h"
#include "operation/log.h"
#include "productdb/load_save.h"
#include "productdb/product_table.h"
#include "productdb/record_file.h"
#include "records/deleted_keys.h"
#include "records/pack_record.h"
#include "records/unpack_record.h"
#include "textio/file_choice.h"
#include "toolkit/services.h"

bool AgreeToKeepEarlierChanges() {
    return tk::AskUser("В БД были внесены изменения\rСохранить?",
                       "Запрос cохранения выполненных изменений", tk::YesNo) == tk::IdYes;
}

// After a saved record: save now, edit the following record, or drop every
// change of the run.
static int AskAfterSavedRecord() {
    return tk::AskUser(
        "Сохранить внесенные изменения: «Да»\rРедактировать следующую запись: «Нет»\r"
        "Не сохранять внесенные изменения: «Отмена»",
        "Запрос сохранения внесенных изменений", tk::YesNoCancel);
}

EditOutcome EditRecordLoop(ProductTable& table, std::FILE* file, KeyKind kind, const char* key,
                           const std::string& path) {
    if (LoadProductTable(file, table) != OpSucceeded) return EditOutcome::DontSave;
    const uint32_t count = table.count;
    int64_t first = 0;
    if (!FirstRecordIndex(table, kind, key, count, &first)) return EditOutcome::DontSave;
    // A number of 0 gives the index -1, which as unsigned is past every record.
    uint32_t index = static_cast<uint32_t>(first);
    bool changed = false;
    EditorExchange editor{.mode = EditorModeValue::Edit, .filePath = path};
    for (;;) {
        editor.recordNumber = std::to_string(index + 1);
        // With 3 records, stepping on from index 2 gives 3 and ends the run here; a starting
        // number of 0 gives 4294967295 and ends it too.
        if (index >= count) {
            LogLine("Значение номера записи более допустимого");
            return EditOutcome::AskThenSave;
        }
        if (UnpackRecord(table, index, editor.fields) == UnpackOutcome::Incorrect) return EditOutcome::DontSave;
        editor.clearCommand = table.clearCommand;
        editor = RunRecordEditor(std::move(editor));
        table.clearCommand = editor.clearCommand;
        if (editor.result == EditorResultValue::Deleted) {
            // Only the status character changes: the rest of the line and the count stay, so later
            // records keep their numbers. Records changed earlier in the run are saved along with
            // it.
            table.slots[index][0] = StatusDeleted;
            return EditOutcome::SaveNow;
        }
        // The question comes only when an earlier record was changed; otherwise a cancel ends the
        // run with nothing to save.
        if (editor.result != EditorResultValue::Saved) return changed && AgreeToKeepEarlierChanges() ? EditOutcome::SaveNow : EditOutcome::DontSave;
        // Checked before packing, so a refused record does not reach its slot; the refusal also
        // drops the changes made earlier in the run.
        if (const char* refusal = WriteCheckMessage(editor.fields)) {
            LogLine(refusal);
            return EditOutcome::DontSave;
        }
        WarnOfKeysOfDeletedRecords(table, editor.fields, index);
        PackRecordLine(table, index, editor.fields);
        changed = true;
        const int answer = AskAfterSavedRecord();
        if (answer == tk::IdCancel) {
            LogLine("Отказ от сохранения изменений");
            return EditOutcome::DontSave;
        }
        if (answer == tk::IdYes) return EditOutcome::SaveNow;
        LogLine("Редактирование следующей записи");
        ++index;
    }
}

OpResult EditRecords(KeyKind kind, const char* key) {
    char path[PathBufferSize] = "";
    FileLock lock;  // held until the save has put the new file in place
    FileHandle file = OpenChosenRecordFile(path, RecordUse::Change, lock);
    if (!file) return OpFailed;
    // A table of the operation's own: nothing else works on it.
    const auto table = std::make_unique<ProductTable>();
    const EditOutcome outcome = EditRecordLoop(*table, file.get(), kind, key, path);
    // The table now holds the records, so the file can close before the question and the save; the
    // lock stays held.
    file.Close();
    if (outcome == EditOutcome::DontSave) return OpFailed;
    if (outcome == EditOutcome::AskThenSave &&
        tk::AskUser("Изменения сохранить?", "Запрос выполнения", tk::YesNo) != tk::IdYes) {
        LogLine("Изменения не сохранены");
        return OpFailed;
    }
    LogLine("Сохранение внесенных изменений");
    return SaveProductTable(*table, path, SaveVariant::Edit, lock.Identity());
}
