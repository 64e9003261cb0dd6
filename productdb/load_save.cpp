#include "productdb/load_save.h"

#include <cstring>
#include <string>
#include <utility>

#include "operation/log.h"
#include "operation/record_loop.h"
#include "productdb/file_history.h"
#include "productdb/product_table.h"
#include "textio/file_choice.h"
#include "textio/line_io.h"
#include "textio/os_files.h"
#include "textio/result_target.h"
#include "textio/safe_write.h"
#include "toolkit/services.h"

// Makes the slot an exact terminated text. The reader leaves the line feed
// behind the terminator; a record changed later in place (Delete writes only
// its status over an empty line) must never bring it back into the line.
static void ClearAfterText(char* slot) {
    const size_t length = strnlen(slot, SlotSize);
    std::memset(slot + length, 0, SlotSize - length);
}

OpResult LoadProductTable(std::FILE* file, ProductTable& table, const LineSink& say) {
    table.clearCommand = false;
    std::memset(table.slots, 0, sizeof table.slots);
    table.count = 0;
    uint32_t n = 0;
    RecordLoopSteps loop(LoopVariant::Loading, file);
    loop.say = say;
    for (;;) {
        if (!loop.BeforeLine(n + 1)) break;
        char* slot = table.slots[n];
        const ReadLineResult result = file ? ReadTextLine(file, RecordReadBound, slot) : ReadLineResult::EndOfFile;
        if (result == ReadLineResult::EndOfFile) {
            std::memset(slot, 0, SlotSize);
            table.count = n;
            SayLinef(say, "Из файла считано %u зап.", static_cast<unsigned>(n));
            return OpSucceeded;
        }
        if (result != ReadLineResult::Ok) {
            std::memset(slot, 0, SlotSize);
            LineErrorReport(n + 1, result, nullptr, say);
            break;
        }
        if (IsClearCommand(slot)) {
            table.clearCommand = true;
            std::memset(slot, 0, SlotSize);
            continue;  // the clear command takes no slot and no number
        }
        ClearAfterText(slot);
        ++n;
        // Only record lines count towards the limit: a full file of 59999
        // records and its clear command line must load again.
        if (!loop.AfterLine()) break;
    }
    table.count = n;  // the lines read before the failure; nothing saves them
    return OpFailed;
}

// ---- Saving ------------------------------------------------------------------------

// Asks whether to write the file without a backup copy; true on Yes.
static bool AgreeToSaveWithoutBackup() {
    return tk::AskUser("Изменения сохранить без формирования файла 'BAK'?", "Запрос выполнения",
                       tk::YesNo, tk::AskDefault::No) == tk::IdYes;
}

// Makes the file's present contents its `bak` copy, with the file itself
// left in place until the new one replaces it. True when the save may go on:
// the backup was made, there was no file to keep, or the user agreed to go
// on without one.
static bool KeepBackup(AtomicFile& out, const char* path) {
    char bak[PathBufferSize];
    std::snprintf(bak, PathBufferSize, "%s", path);
    if (ReplaceExtension(bak, "bak") != ExtensionReplaced) {
        LogLine("Ошибка формирования старого файла БД 'BAK'");
        return AgreeToSaveWithoutBackup();
    }
    switch (out.KeepOldAs(bak)) {
        case AtomicFile::Backup::Kept: return true;
        case AtomicFile::Backup::NoOldFile: return true;  // a new file: any backup there stays
        case AtomicFile::Backup::Failed: break;
    }
    LogLine("Ошибка переименования *.tov -> *.bak");
    return AgreeToSaveWithoutBackup();
}

// The file was not replaced: the user is told which, and that it is as it was.
static void ReportFileKept(const char* path) {
    NotifyUser((std::string("Не могу записать файл \r(") + path + ")").c_str());
    LogLine("Файл оставлен без изменений");
}

// Writes slots 0 .. table.count - 1 and, when asked, the clear command.
// False at the first write that fails.
static bool WriteTable(std::FILE* file, const ProductTable& table, bool appendClearCommand) {
    for (uint32_t i = 0; i < table.count; ++i)
        if (!WriteTextLine(file, table.slots[i])) return false;
    return !appendClearCommand || WriteTextLine(file, ClearCommand);
}

// The save; with `relock`, the new file is locked before it is renamed, and
// the lock handed to `relock` once it is in place.
static OpResult SaveTableFile(const ProductTable& table, const char* path, SaveVariant variant,
                              const FileIdentity& loaded, FileLock* relock) {
    if (!AgreeToOverwriteChanged(path, loaded)) return OpFailed;
    AtomicFile out;
    if (!out.Begin(path)) {
        ReportCannotCreate(path);
        LogLine("Ошибка создания файла:");
        LogLine(path);
        return OpFailed;
    }
    LogLine("Сохранение файла. Подождите");
    FileLock written;
    bool whole = WriteTable(out.Stream(), table, variant == SaveVariant::Edit && table.clearCommand);
    // Flushed first, so that the identity noted is the whole file's.
    if (whole && relock) whole = std::fflush(out.Stream()) == 0 && written.Take(out.Stream()) != FileLock::Outcome::Busy;
    if (!whole || !out.Finish()) {
        ReportFileKept(path);
        return OpFailed;
    }
    if (!KeepBackup(out, path)) return OpFailed;
    if (!ReplaceKeepingVersion(out, path)) {
        ReportFileKept(path);
        return OpFailed;
    }
    if (relock) *relock = std::move(written);
    LogLinef("Cохранено записей %u", static_cast<unsigned>(table.count));
    LogLine("Выполнение успешно закончено");
    return OpSucceeded;
}

OpResult SaveProductTable(const ProductTable& table, const char* path, SaveVariant variant,
                          const FileIdentity& loaded) {
    return SaveTableFile(table, path, variant, loaded, nullptr);
}

OpResult SaveProductTable(const ProductTable& table, const char* path, SaveVariant variant, FileLock& lock) {
    return SaveTableFile(table, path, variant, lock.Identity(), &lock);
}
