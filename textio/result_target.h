#pragma once
// The refusals that keep a write on the file the user chose: never through a
// link, never over a directory or a device, never over one of the
// operation's own inputs, never while another run holds the file.

#include <cstdio>

#include "textio/file_identity.h"
#include "textio/file_lock.h"

// False, after the message, when a result may not be written at `path`: a
// link ("Файл %s является ссылкой. Запись через ссылку не выполняется"), a
// directory or any other non-regular file (the "Не могу создать файл"
// message). A missing or regular file is accepted.
bool AcceptResultTarget(const char* path);

// False, after "Файл %s является исходным файлом операции. Запись в него
// невозможна", when the result `path` is the input `input` under any name.
bool AcceptResultBesideInput(const char* path, const FileIdentity& input);

// Locks the open file `opened` that `path` names for the operation's run.
// False, after "Файл %s занят другой программой", when another run holds
// it, or has put another file under the name since it was opened. A file
// system without locks lets the run go on unlocked.
bool LockChosenFile(FileLock& lock, std::FILE* opened, const char* path);

// True when the file at `path` is still `loaded` (the file as it was read,
// or still missing when it was); otherwise logs "Файл изменен другой
// программой после чтения" and asks whether to overwrite it: true on Yes,
// false after "Изменения не сохранены".
bool AgreeToOverwriteChanged(const char* path, const FileIdentity& loaded);

// Locks the result file already at `path`, if there is one, for the
// operation's run (as LockChosenFile); true with nothing to lock.
bool LockExistingResult(FileLock& lock, const char* path);
