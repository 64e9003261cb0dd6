#include "productdb/record_file.h"

#include <cstdio>
#include <string>

#include "operation/log.h"
#include "productdb/partial_layout.h"
#include "textio/file_choice.h"
#include "textio/file_identity.h"
#include "textio/result_target.h"
#include "textio/safe_write.h"
#include "toolkit/services.h"

bool AcceptRecordFileName(const char* path) {
    char baseName[100], ext[4];
    if (!SplitChosenName(path, baseName, ext)) return false;
    return !PartialFileGuard(baseName, "Обработке не подлежит!");
}

// Copies the backup to the chosen name as a whole new file; the backup stays.
static bool RestoreFromBackup(const char* path, const char* bak) {
    const FileHandle from(TryOpenInput(bak));
    AtomicFile out;
    bool copied = from && out.Begin(path);
    char buffer[65536];
    for (size_t n; copied && (n = std::fread(buffer, 1, sizeof buffer, from.get())) > 0;)
        copied = std::fwrite(buffer, 1, n, out.Stream()) == n;
    copied = copied && !std::ferror(from.get()) && out.Finish() && out.Replace();
    if (!copied) {
        NotifyUser((std::string("Не могу записать файл \r(") + path + ")").c_str());
        return false;
    }
    LogLine("Файл восстановлен из резервной копии");
    return true;
}

// The `bak` copy of a missing `path` into `bak` (PathBufferSize bytes);
// false when the file is there or has no such copy. The missing file's
// line is logged when there is one.
static bool OnlyBackupLeft(const char* path, char* bak) {
    std::snprintf(bak, PathBufferSize, "%s", path);
    if (KindOfPath(path) != PathKind::Missing || ReplaceExtension(bak, "bak") != ExtensionReplaced ||
        KindOfPath(bak) != PathKind::Regular)
        return false;
    LogLinef("Файл %s не найден. Есть резервная копия %s", path, bak);
    return true;
}

bool RefuseOnlyBackupLeft(const char* path) {
    char bak[PathBufferSize];
    return OnlyBackupLeft(path, bak);
}

BackupOffer OfferBackup(const char* path) {
    char bak[PathBufferSize];
    if (!OnlyBackupLeft(path, bak)) return BackupOffer::NoBackup;
    const std::string question = std::string("Файл ") + path + " не найден. Есть резервная копия " + bak +
                                 "\rВосстановить файл из резервной копии?";
    if (tk::AskUser(question.c_str(), "Запрос выполнения", tk::YesNo) != tk::IdYes) {
        LogLine("Отказ от восстановления файла");
        return BackupOffer::Declined;
    }
    return RestoreFromBackup(path, bak) ? BackupOffer::Restored : BackupOffer::Failed;
}

// The checks after the open: the name, and for a change the link refusal and
// the lock.
static bool AcceptOpenedFile(const char* path, RecordUse use, const FileHandle& file, FileLock& lock) {
    LogLine("Файл:");
    LogLine(path);
    return AcceptRecordFileName(path) &&
           (use == RecordUse::View || (AcceptResultTarget(path) && LockChosenFile(lock, file.get(), path)));
}

FileHandle OpenChosenRecordFile(char* path, RecordUse use, FileLock& lock) {
    FileHandle file;
    // The dialog takes a missing name too, so that a file left only as its
    // `bak` copy can be offered back.
    if (ChooseFileName("tov", "", path, {.mustExist = false}) != FileChosen ||
        OfferBackup(path) == BackupOffer::Failed ||
        !(file = FileHandle(OpenInputFile(path)))) {
        LogLine("Отказ от выбора файла");
        return FileHandle();
    }
    if (!AcceptOpenedFile(path, use, file, lock)) return FileHandle();
    return file;
}

bool OpenAddTarget(const char* path, FileHandle& file, FileLock& lock) {
    if (OfferBackup(path) == BackupOffer::Failed) return false;
    if (KindOfPath(path) == PathKind::Missing) {
        LogLine("Файл:");
        LogLine(path);
        return AcceptRecordFileName(path);
    }
    file = FileHandle(OpenInputFile(path));
    if (!file) {
        LogLine("Ошибка: файла БД невозможно открыть на чтение");
        return false;
    }
    return AcceptOpenedFile(path, RecordUse::Change, file, lock);
}
