#pragma once
// Putting a version from a common file's history back in place of the file
// (productdb/file_history.h): the version's contents are checked against
// its index line, the present contents become a version (and the `bak`
// copy) first, and the version is put in place whole, with the file locked
// throughout.

#include <string>

#include "textio/op_result.h"

// OpSucceeded after "Восстановлена версия от DD.MM.YYYY HH:MM:SS"; OpFailed,
// with the file as it was, after the message saying why: "Версия %s не
// найдена", "Версия %s изменена после сохранения. Восстановление не
// выполнено", or a failure to read, lock or write.
OpResult RestoreVersion(const char* path, const std::string& id);
