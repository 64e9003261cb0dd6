#include "productdb/record_file.h"

#include <cstdio>

#include "app/operation_log.h"
#include "textio/file_choice.h"

bool AcceptRecordFileName(const char* path) {
    LogLine("Файл:");
    LogLine(path);
    char dir[PathBufferSize], baseName[100], ext[4];
    std::snprintf(dir, sizeof dir, "%s", path);
    if (SplitFileName(dir, baseName, ext) != 0) {
        LogLine("Ошибка в имени файла");
        return false;
    }
    return !PartialFileGuard(baseName, "Обработке не подлежит!");
}
