#include <cstdio>

#include "app/operation_log.h"
#include "editor/edit_loops.h"
#include "editor/editor_exchange.h"
#include "editor/pack_record.h"
#include "productdb/load_save.h"
#include "productdb/product_table.h"
#include "productdb/record_file.h"
#include "textio/file_choice.h"
#include "toolkit/services.h"

static void LogTableFull() {
    LogLine("Исчерпана длина буфера БД. Дальнейшее добавление записей в БД невозможно");
}

// Puts the clear command into the next free slot when the check box asked
// for it, so that the save writes it as the file's last line.
static void AppendClearCommand() {
    if (!ClearOldDbFlag) return;
    std::snprintf(Products.slots[Products.count], SlotSize, "%s", ClearCommand);
    ++Products.count;
}

EditOutcome AddRecordLoop() {
    bool changed = false;
    if (LoadProductTable(CurrentFile) != 0) return DontSave;
    uint32_t index = Products.count;
    // A full file takes no record more: saving one would make a file of
    // 60000 records, which cannot be loaded again.
    if (index >= MaxRecords) {
        LogTableFull();
        return AskThenSave;
    }
    for (;;) {
        std::snprintf(RecordNumberText, sizeof RecordNumberText, "%u", index + 1);
        EditorTexts.taxes = "0000";
        RunRecordEditor();
        if (EditorResult != Saved && EditorResult != NextRecord) {
            LogLine("Выдана команда 'Отменить'");
            if (!changed) return AskThenSave;
            if (!AgreeToKeepEarlierChanges()) return DontSave;
            AppendClearCommand();
            return SaveNow;
        }
        if (const char* refusal = WriteCheckMessage()) {
            LogLine(refusal);
            continue;  // the same new record is typed again
        }
        PackRecordLine(index);
        Products.count = ++index;
        changed = true;
        if (index >= MaxRecords) {
            LogTableFull();
            AppendClearCommand();  // the table keeps a slot for it
            return SaveNow;
        }
        if (EditorResult == Saved) {
            AppendClearCommand();
            return SaveNow;
        }
    }
}

int AddRecords() {
    char path[PathBufferSize] = "";
    if (!ChooseTovName(path)) {
        LogLine("Отказ выбора (создания) файла");
        return 1;
    }
    FileLock lock;  // held until the save has put the new file in place
    if (!OpenAddTarget(path, lock)) return 1;
    const EditOutcome outcome = AddRecordLoop();
    CloseFile(CurrentFile);
    if (outcome != SaveNow) return 1;
    if (tk::AskUser("Изменения сохранить?", "Запрос выполнения", tk::YesNo) != tk::IdYes) {
        LogLine("Изменения не сохранены");
        return 1;
    }
    return SaveProductTable(path, SaveVariant::Add, lock.Identity());
}
