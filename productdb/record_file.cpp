#include "productdb/record_file.h"

#include <cstdio>

#include "app/operation_log.h"
#include "productdb/partial_layout.h"
#include "textio/file_choice.h"

bool AcceptRecordFileName(const char* path) {
    char baseName[100], ext[4];
    if (!SplitChosenName(path, baseName, ext)) return false;
    return !PartialFileGuard(baseName, "Обработке не подлежит!");
}

FileHandle OpenChosenRecordFile(char* path) {
    FileHandle file(OpenOperationInput("tov", "", "Файл:", path));
    if (file && !AcceptRecordFileName(path)) return FileHandle();
    return file;
}
