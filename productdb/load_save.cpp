#include "productdb/load_save.h"

#include <cstring>
#include <string>

#include "app/operation_log.h"
#include "app/record_loop.h"
#include "productdb/product_table.h"
#include "textio/file_choice.h"
#include "textio/line_io.h"
#include "textio/os_files.h"
#include "toolkit/services.h"

// Makes the slot an exact terminated text. The reader leaves the line feed
// behind the terminator; a record changed later in place (Delete writes only
// its status over an empty line) must never bring it back into the line.
static void ClearAfterText(char* slot) {
    const size_t length = strnlen(slot, SlotSize);
    std::memset(slot + length, 0, SlotSize - length);
}

int LoadProductTable(std::FILE* file) {
    ClearOldDbFlag = false;
    std::memset(Products.slots, 0, sizeof Products.slots);
    Products.count = 0;
    uint32_t n = 0;
    RecordLoopSteps loop(LoopVariant::Loading, file);
    for (;;) {
        if (!loop.BeforeLine(n + 1)) break;
        char* slot = Products.slots[n];
        const ReadLineResult result = ReadTextLine(file, RecordReadBound, slot);
        if (result == EndOfFile) {
            std::memset(slot, 0, SlotSize);
            Products.count = n;
            LogLinef("Из файла считано %u зап.", static_cast<unsigned>(n));
            return 0;
        }
        if (result != Ok) {
            std::memset(slot, 0, SlotSize);
            LineErrorReport(n + 1, result);
            break;
        }
        if (IsClearCommand(slot)) {
            ClearOldDbFlag = true;
            std::memset(slot, 0, SlotSize);
            continue;  // the clear command takes no slot and no number
        }
        ClearAfterText(slot);
        ++n;
        // Only record lines count towards the limit: a full file of 59999
        // records and its clear command line must load again.
        if (!loop.AfterLine()) break;
    }
    Products.count = n;  // the lines read before the failure; nothing saves them
    return 1;
}

// ---- Saving ------------------------------------------------------------------------

// Asks whether to write the file without a backup copy; true on Yes.
static bool AgreeToSaveWithoutBackup() {
    return tk::AskUser("Изменения сохранить без формирования файла 'BAK'?", "Запрос выполнения",
                       tk::YesNo) == tk::IdYes;
}

// Keeps the file's previous contents as `bak` (backup path formed in it).
enum class BackupResult {
    Made,          // the previous contents are in `bak`
    NoneAgreed,    // none, and the user agreed to go on
    NoneRefused,   // none, and the user refused to go on
};
static BackupResult MakeBackup(const char* path, char* bak) {
    std::snprintf(bak, PathBufferSize, "%s", path);
    if (ReplaceExtension(bak, "bak") != ExtensionReplaced) {
        LogLine("Ошибка формирования старого файла БД 'BAK'");
        return AgreeToSaveWithoutBackup() ? BackupResult::NoneAgreed : BackupResult::NoneRefused;
    }
    RemovePath(bak);  // one backup generation; a missing one is no fault
    if (!RenamePath(path, bak)) {
        LogLine("Ошибка переименования *.tov -> *.bak");
        return AgreeToSaveWithoutBackup() ? BackupResult::NoneAgreed : BackupResult::NoneRefused;
    }
    return BackupResult::Made;
}

// Tells where the file's previous contents are: in its backup copy.
static void ReportBackup(const char* bak) {
    LogLine("Прежнее содержимое файла - в файле:");
    LogLine(bak);
}

// The file was not written in full: the program's message for a failed
// write, and where the previous contents are when there is a backup copy.
static void ReportFailedWrite(const char* path, const char* bak, bool haveBackup) {
    NotifyUser((std::string("Не могу записать файл \r(") + path + ")").c_str());
    if (haveBackup) ReportBackup(bak);
}

// Writes slots 0 .. Products.count - 1 and, when asked, the clear command.
// False at the first write that fails.
static bool WriteTable(std::FILE* file, bool appendClearCommand) {
    for (uint32_t i = 0; i < Products.count; ++i)
        if (!WriteTextLine(file, Products.slots[i])) return false;
    if (appendClearCommand && !WriteTextLine(file, ClearCommand)) return false;
    return std::fflush(file) == 0;
}

int SaveProductTable(const char* path, SaveVariant variant) {
    char bak[PathBufferSize];
    const BackupResult backup = MakeBackup(path, bak);
    if (backup == BackupResult::NoneRefused) return 1;
    const bool haveBackup = backup == BackupResult::Made;

    std::FILE* file = CreateOutputFile(path);
    if (!file) {
        LogLine("Ошибка создания файла:");
        LogLine(path);
        if (haveBackup) ReportBackup(bak);
        return 1;
    }
    LogLine("Сохранение файла. Подождите");
    const bool written = WriteTable(file, variant == SaveVariant::Edit && ClearOldDbFlag);
    const bool closed = CloseFile(file);
    if (!written || !closed) {
        ReportFailedWrite(path, bak, haveBackup);
        return 1;
    }
    LogLinef("Cохранено записей %u", static_cast<unsigned>(Products.count));
    LogLine("Выполнение успешно закончено");
    return 0;
}
