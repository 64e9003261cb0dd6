// "4.Удаленные записи": counts the deleted records of a common file and, when
// the user agrees, rewrites the file without them through a tmp file, keeping
// the old file as bak.
#include <cstdio>
#include <string>
#include <utility>

#include "app/operation_log.h"
#include "checks/check_deleted_records.h"
#include "checks/deleted_records.h"
#include "productdb/partial_layout.h"
#include "textio/file_choice.h"
#include "textio/os_files.h"
#include "toolkit/services.h"

// The path with its extension replaced, into `out`; false when that fails.
static bool DerivedName(const char* path, const char* ext, char* out) {
    std::snprintf(out, PathBufferSize, "%s", path);
    return ReplaceExtension(out, ext) == ExtensionReplaced;
}

// The intermediate file could not be written in full: the user is told which
// file, and nothing else happens, so the chosen file stays as it was.
static void ReportWriteFailure(const char* path) {
    NotifyUser((std::string("Не могу записать файл \r(") + path + ")").c_str());
}

// Writes the cleaned copy to `tmpPath`, then swaps the files: old bak
// deleted, the chosen file becomes bak, tmp takes the chosen name. Nothing
// is deleted or renamed unless the copy is complete and closed. Closes `input`
// before anything is renamed.
static int PurgeDeletedRecords(FileHandle input, const char* path, const char* tmpPath,
                               const char* bakPath) {
    FileHandle output(CreateOutputFile(tmpPath));
    if (!output) return 1;
    const CopyResult copied = CopyWithoutDeleted(input.get(), output.get());
    input.Close();
    const bool closed = output.Close();  // the last buffered lines are written here
    if (copied == CopyWriteFailed || !closed) ReportWriteFailure(tmpPath);
    if (copied != Copied || !closed) return 1;

    RemovePath(bakPath);  // a missing old copy is no fault
    if (!RenamePath(path, bakPath)) {
        LogLine("Ошибка переименования *.tov -> *.bak");
        LogLine("Результирующий файл *.tmp");
        return 1;
    }
    if (!RenamePath(tmpPath, path)) {
        LogLine("Ошибка переименования *.tmp -> *.tov");
        LogLine("Результирующий файл *.tmp");
        return 1;
    }
    LogLine("Удаление записей произведено успешно");
    LogLine("Выполнение закончено успешно");
    return 0;
}

int CheckDeletedRecords() {
    char path[PathBufferSize];
    FileHandle file(OpenOperationInput("tov", "", "Проверка файла:", path));
    if (!file) return 1;

    char baseName[100], ext[4];
    if (!SplitChosenName(path, baseName, ext)) return 1;
    if (PartialFileGuard(baseName, "Файл данной проверке не подлежит!", AllPartialKinds)) return 1;

    switch (CountDeletedRecords(file.get())) {
        case DeletedCount::None: return 0;
        case DeletedCount::Failure: return 1;
        case DeletedCount::Some: break;
    }
    if (tk::AskUser("Записи, помеченные как удаленные, удалить?", "Запрос продолжения выполнения",
                    tk::YesNo) != tk::IdYes) {
        LogLine("Отказ от удаления");
        return 0;
    }
    LogLine("Подтверждено удаление записей, помеченных как удаленные");

    char tmpPath[PathBufferSize], bakPath[PathBufferSize];
    if (!DerivedName(path, "tmp", tmpPath)) {
        LogLine("Ошибка создания имени промежуточного файла БД");
        return 1;
    }
    if (!DerivedName(path, "bak", bakPath)) {
        LogLine("Ошибка создания имени старого файла БД 'BAK'");
        return 1;
    }
    return PurgeDeletedRecords(std::move(file), path, tmpPath, bakPath);
}
