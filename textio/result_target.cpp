/*
 * Each check here answers whether an operation may go on to write its result: true means continue,
 * false means stop once the user has been told or has declined. Paths are examined by name, while
 * a lock is taken on a file already open, so LockChosenFile has to make sure both still mean the
 * same file. Nothing is kept between calls; a lock that was taken stays in the caller's FileLock.
 */
#include "textio/result_target.h"

#include <string>

#include "operation/log.h"
#include "textio/file_choice.h"
#include "textio/regular_file.h"
#include "textio/safe_write.h"
#include "toolkit/services.h"

static void NotifyAboutFile(const char* before, const char* path, const char* after) {
    NotifyUser((std::string(before) + path + after).c_str());
}

bool AcceptResultTarget(const char* path) {
    switch (KindOfPath(path)) {
        case PathKind::Missing: return true;
        case PathKind::Regular:
            // AtomicFile::Begin refuses a read-only file too, but only by returning false;
            // checking here lets the user read the actual reason.
            if (!ReadOnlyTarget(path)) return true;
            NotifyAboutFile("Файл ", path, " доступен только для чтения");
            return false;
        case PathKind::Link:
            NotifyAboutFile("Файл ", path, " является ссылкой. Запись через ссылку не выполняется");
            return false;
        default: ReportCannotCreate(path); return false;
    }
}

bool AcceptResultBesideInput(const char* path, const FileIdentity& input) {
    if (!SameFile(IdentifyPath(path), input)) return true;
    NotifyAboutFile("Файл ", path, " является исходным файлом операции. Запись в него невозможна");
    return false;
}

bool LockChosenFile(FileLock& lock, std::FILE* opened, const char* path) {
    const FileLock::Outcome outcome = lock.Take(opened);
    if (outcome == FileLock::Outcome::Failed) return true;
    // Another program may rename a new file over the path between the open and the lock. The lock
    // would then hold the old file and leave the one now under the name unguarded, so it is given
    // back.
    if (outcome == FileLock::Outcome::Taken && SameFile(lock.Identity(), IdentifyPath(path))) return true;
    lock.Release();
    NotifyAboutFile("Файл ", path, " занят другой программой");
    return false;
}

bool AgreeToOverwriteChanged(const char* path, const FileIdentity& loaded) {
    if (Unchanged(loaded, IdentifyPath(path))) return true;
    LogLine("Файл изменен другой программой после чтения");
    if (tk::AskUser("Файл изменен другой программой после чтения. Переписать?", path, tk::YesNo,
                    tk::AskDefault::No) == tk::IdYes)
        return true;
    LogLine("Изменения не сохранены");
    return false;
}

bool LockExistingResult(FileLock& lock, const char* path) {
    if (KindOfPath(path) != PathKind::Regular) return true;
    std::FILE* file = OpenRegularFile(path);
    if (!file) return true;  // unreadable: the write itself will tell
    const bool locked = LockChosenFile(lock, file, path);
    CloseFile(file);
    return locked;
}
