#include "editor/add_records.h"

#include <cstdio>
#include <memory>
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
static void AppendClearCommand(ProductTable& table) {
    if (!table.clearCommand) return;
    std::snprintf(table.slots[table.count], SlotSize, "%s", ClearCommand);
    ++table.count;
}

AddOutcome AddRecordLoop(ProductTable& table, std::FILE* file, const std::string& path) {
    bool changed = false;
    if (LoadProductTable(file, table) != OpSucceeded) return AddOutcome::DontSave;
    uint32_t index = table.count;
    // A full file takes no record more: saving one would make a file of
    // 60000 lines, which the check refuses and which cannot be loaded again.
    if (ProductTableFull(table)) {
        LogTableFull();
        return AddOutcome::NothingAdded;
    }
    EditorExchange editor{.mode = EditorModeValue::Add, .filePath = path};
    for (;;) {
        editor.recordNumber = std::to_string(index + 1);
        editor.clearCommand = table.clearCommand;
        editor = RunRecordEditor(std::move(editor));
        table.clearCommand = editor.clearCommand;
        if (editor.result != EditorResultValue::Saved && editor.result != EditorResultValue::NextRecord) {
            LogLine("Выдана команда 'Отменить'");
            if (!changed) return AddOutcome::NothingAdded;
            if (!AgreeToKeepEarlierChanges()) return AddOutcome::DontSave;
            AppendClearCommand(table);
            return AddOutcome::AskThenSave;
        }
        if (const char* refusal = WriteCheckMessage(editor.fields)) {
            LogLine(refusal);
            continue;  // the same new record is typed again
        }
        WarnOfKeysOfDeletedRecords(table, editor.fields, index);
        PackRecordLine(table, index, editor.fields);
        table.count = ++index;
        changed = true;
        if (ProductTableFull(table)) {
            LogTableFull();
            AppendClearCommand(table);  // the table keeps a slot for it
            return AddOutcome::AskThenSave;
        }
        if (editor.result == EditorResultValue::Saved) {
            AppendClearCommand(table);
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
    // A table of the operation's own: nothing else works on it.
    const auto table = std::make_unique<ProductTable>();
    const AddOutcome outcome = AddRecordLoop(*table, file.get(), path);
    file.Close();
    if (outcome != AddOutcome::AskThenSave) return OpFailed;
    if (tk::AskUser("Изменения сохранить?", "Запрос выполнения", tk::YesNo) != tk::IdYes) {
        LogLine("Изменения не сохранены");
        return OpFailed;
    }
    return SaveProductTable(*table, path, SaveVariant::Add, lock.Identity());
}
