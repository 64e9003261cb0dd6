// "4.Удаленные записи": counts the deleted records of a common file and, when
// the user agrees, rewrites the file without them, keeping the old file as
// bak. The file is locked from the count to the rewrite, so that no other run
// changes it in between and has its work undone.
#include <cstdio>
#include <string>
#include <utility>

#include "checks/check_deleted_records.h"
#include "checks/deleted_records.h"
#include "operation/log.h"
#include "productdb/file_history.h"
#include "productdb/partial_layout.h"
#include "textio/file_choice.h"
#include "textio/file_lock.h"
#include "textio/result_target.h"
#include "textio/safe_write.h"
#include "toolkit/services.h"

// The path with its extension replaced, into `out`; false when that fails.
static bool DerivedName(const char* path, const char* ext, char* out) {
    std::snprintf(out, PathBufferSize, "%s", path);
    return ReplaceExtension(out, ext) == ExtensionReplaced;
}

// The cleaned copy could not be written in full: the user is told which
// file, and nothing else happens, so the chosen file stays as it was.
static void ReportWriteFailure(const char* path) {
    NotifyUser((std::string("Не могу записать файл \r(") + path + ")").c_str());
}

// Writes the cleaned copy to a new file beside the chosen one, then makes the
// chosen file also the bak (the old bak goes) and puts the copy under the
// chosen name; the chosen name holds the whole old or the whole new file
// throughout. Nothing is renamed unless the copy is complete and on disk.
// Closes `input` before anything is renamed.
static OpResult PurgeDeletedRecords(FileHandle input, const char* path, const char* bakPath) {
    AtomicFile output;
    if (!output.Begin(path)) {
        ReportCannotCreate(path);
        return OpFailed;
    }
    const CopyResult copied = CopyWithoutDeleted(input.get(), output.Stream());
    input.Close();
    const bool written = copied != CopyWriteFailed && output.Finish();
    if (!written) ReportWriteFailure(path);
    if (copied != Copied || !written) return OpFailed;

    if (output.KeepOldAs(bakPath) != AtomicFile::Backup::Kept) {
        LogLine("Ошибка переименования *.tov -> *.bak");
        return OpFailed;
    }
    if (!ReplaceKeepingVersion(output, path)) {
        LogLine("Ошибка переименования *.tmp -> *.tov");
        return OpFailed;
    }
    LogLine("Удаление записей произведено успешно");
    LogLine("Выполнение закончено успешно");
    return OpSucceeded;
}

OpResult CheckDeletedRecords() {
    char path[PathBufferSize];
    FileHandle file(OpenOperationInput("tov", "", "Проверка файла:", path));
    if (!file) return OpFailed;

    char baseName[100], ext[4];
    if (!SplitChosenName(path, baseName, ext)) return OpFailed;
    if (PartialFileGuard(baseName, "Файл данной проверке не подлежит!", AllPartialKinds)) return OpFailed;
    FileLock lock;  // from the count to the rewrite
    if (!LockChosenFile(lock, file.get(), path)) return OpFailed;

    switch (CountDeletedRecords(file.get())) {
        case DeletedCount::None: return OpSucceeded;
        case DeletedCount::Failure: return OpFailed;
        case DeletedCount::Some: break;
    }
    if (tk::AskUser("Записи, помеченные как удаленные, удалить?", "Запрос продолжения выполнения",
                    tk::YesNo, tk::AskDefault::No) != tk::IdYes) {
        LogLine("Отказ от удаления");
        return OpSucceeded;
    }
    LogLine("Подтверждено удаление записей, помеченных как удаленные");

    char bakPath[PathBufferSize];
    if (!AcceptResultTarget(path) || !AgreeToOverwriteChanged(path, lock.Identity())) return OpFailed;
    if (!DerivedName(path, "bak", bakPath)) {
        LogLine("Ошибка создания имени старого файла БД 'BAK'");
        return OpFailed;
    }
    return PurgeDeletedRecords(std::move(file), path, bakPath);
}
