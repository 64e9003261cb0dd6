#include "productdb/record_layout.h"

#include <cstring>

#include "operation/log.h"

bool IsClearCommand(const char* line) {
    // strncmp stops at the line's terminator, so a shorter line is simply no match.
    return std::strncmp(line, ClearCommand, sizeof ClearCommand - 1) == 0;
}

const char ClearCommandNote[] = "Присутствует команда требования очистки старой БД перед загрузкой новой БД";

void LogClearCommandNote() { LogLine(ClearCommandNote); }
