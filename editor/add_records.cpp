#include "editor/add_records.h"

#include <cstdio>
#include <string>
#include <utility>

#include "editor/edit_records.h"
#include "editor/editor_exchange.h"
#include "operation/log.h"
#include "productdb/load_save.h"
#include "productdb/product_table.h"
#include "productdb/record_file.h"
#include "productdb/result_file.h"
#include "records/deleted_keys.h"
#include "records/pack_record.h"
#include "textio/file_choice.h"
#include "toolkit/services.h"

static void LogTableFull() {
    LogLine("Исчерпана длина буфера БД. Дальнейшее добавление записей в БД невозможно");
}

// Puts the clear command into the next free slot when the check box asked
// for it, so that the save writes it as the file's last line.
static void AppendClearCommand() {
    if (!Products.clearCommand) return;
    std::snprintf(Products.slots[Products.count], SlotSize, "%s", ClearCommand);
    ++Products.count;
}

AddOutcome AddRecordLoop(std::FILE* file, const std::string& path) {
    bool changed = false;
    if (LoadProductTable(file, Products) != OpSucceeded) return AddOutcome::DontSave;
    uint32_t index = Products.count;
    // A full file takes no record more: saving one would make a file of
    // 60000 lines, which the check refuses and which cannot be loaded again.
    if (ProductTableFull(Products)) {
        LogTableFull();
        return AddOutcome::NothingAdded;
    }
    EditorExchange editor{.mode = EditorModeValue::Add, .filePath = path};
    for (;;) {
        editor.recordNumber = std::to_string(index + 1);
        editor = RunRecordEditor(std::move(editor));
        if (editor.result != EditorResultValue::Saved && editor.result != EditorResultValue::NextRecord) {
            LogLine("Выдана команда 'Отменить'");
            if (!changed) return AddOutcome::NothingAdded;
            if (!AgreeToKeepEarlierChanges()) return AddOutcome::DontSave;
            AppendClearCommand();
            return AddOutcome::AskThenSave;
        }
        if (const char* refusal = WriteCheckMessage(editor.fields)) {
            LogLine(refusal);
            continue;  // the same new record is typed again
        }
        WarnOfKeysOfDeletedRecords(Products, editor.fields, index);
        PackRecordLine(Products, index, editor.fields);
        Products.count = ++index;
        changed = true;
        if (ProductTableFull(Products)) {
            LogTableFull();
            AppendClearCommand();  // the table keeps a slot for it
            return AddOutcome::AskThenSave;
        }
        if (editor.result == EditorResultValue::Saved) {
            AppendClearCommand();
            return AddOutcome::AskThenSave;
        }
    }
}

OpResult AddRecords() {
    char path[PathBufferSize] = "";
    if (!ChooseTovName(path)) {
        LogLine("Отказ выбора (создания) файла");
        return OpFailed;
    }
    FileHandle file;
    FileLock lock;  // held until the save has put the new file in place
    if (!OpenAddTarget(path, file, lock)) return OpFailed;
    const AddOutcome outcome = AddRecordLoop(file.get(), path);
    file.Close();
    if (outcome != AddOutcome::AskThenSave) return OpFailed;
    if (tk::AskUser("Изменения сохранить?", "Запрос выполнения", tk::YesNo) != tk::IdYes) {
        LogLine("Изменения не сохранены");
        return OpFailed;
    }
    return SaveProductTable(Products, path, SaveVariant::Add, lock.Identity());
}
