#pragma once
// The chosen common file of a record operation (view, edit, add): the name
// checks, the offer to restore it when only its `bak` copy is left, the
// refusal of a link in place of a file to be written, and the lock that keeps
// a second run off it until the save.

#include "textio/file_handle.h"
#include "textio/file_lock.h"

// Refuses a name that cannot be split
// ("Ошибка в имени файла") and the five partial file names ("Выбран частный
// файл ... Обработке не подлежит!"). True when the file may be worked on.
bool AcceptRecordFileName(const char* path);

// Any operation that writes a common file first asks about a chosen file
// that is missing while its `bak` copy exists: it is never taken for a new,
// empty file unasked (the next save would rotate that over the only whole
// copy). Logs "Файл %s не найден. Есть резервная копия %s" and asks whether
// to restore the copy; Declined goes on with a new file, Failed (told) ends
// the operation.
enum class BackupOffer { NoBackup, Restored, Declined, Failed };
BackupOffer OfferBackup(const char* path);
// The same for a run that cannot ask (the command line): true, after the
// missing file's line, when the operation must be refused.
bool RefuseOnlyBackupLeft(const char* path);

// What the operation does with the chosen file.
enum class RecordUse {
    View,    // read only: a link is followed, no lock is taken
    Change,  // saved over later: a link is refused, the file is locked
};

// The common file of a view or edit run: chosen in the input dialog (a
// missing file whose `bak` exists is offered back first), opened, logged
// ("Файл:" and the path), its name accepted and, for a change, locked in
// `lock`. Empty (any file it opened closed again) when there is no file to
// work on.
FileHandle OpenChosenRecordFile(char* path, RecordUse use, FileLock& lock);

// The common file of an add run, whose name has been chosen: opened into
// `file`, logged, accepted and locked as above. A missing file (once the
// user has declined to restore its `bak`) is a new one: `file` stays empty
// and reads as empty, and nothing is written before the save. False when
// there is no file to work on.
bool OpenAddTarget(const char* path, FileHandle& file, FileLock& lock);
