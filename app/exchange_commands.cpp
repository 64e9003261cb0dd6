#include "app/exchange_commands.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/command_line_path.h"
#include "convert/spreadsheet_export.h"
#include "convert/spreadsheet_import.h"
#include "operation/log.h"
#include "productdb/record_file.h"
#include "textio/cp1251.h"
#include "textio/file_choice.h"
#include "textio/letter_case.h"
#include "textio/os_files.h"

namespace {

int ExitStatus(ExchangeResult result) { return static_cast<int>(result); }

int Usage() {
    std::fprintf(stderr,
                 "usage: bdtovar-run export FILE.tov OUT.csv|OUT.xlsx\n"
                 "       bdtovar-run import [--update] [--column FIELD=HEADER]... IN.csv|IN.xlsx OUT.tov\n");
    return ExitStatus(ExchangeResult::Failed);
}

// A command-line path (UTF-8) as the program's Windows-1251 path; false
// after "Ошибка в имени файла" when it cannot be one.
bool ProgramPath(const char* argument, char* path) {
    ArgumentPath named;
    if (!ReadArgumentPath(argument, named)) {
        LogLine("Ошибка в имени файла");
        return false;
    }
    std::memcpy(path, named.written.c_str(), named.written.size() + 1);
    return true;
}

// Whether the path ends in ".tov", letters without regard to case.
bool EndsWithTov(const char* path) {
    const size_t length = std::strlen(path);
    return length > 4 && path[length - 4] == '.' && EqualNoCase(path + length - 3, "tov");
}

int Export(const char* from, const char* to) {
    char tov[PathBufferSize], table[PathBufferSize];
    if (!ProgramPath(from, tov) || !ProgramPath(to, table)) return ExitStatus(ExchangeResult::Failed);
    const FileHandle input(OpenInputFile(tov));
    if (!input) return ExitStatus(ExchangeResult::Failed);
    LogLine("Преобразование файла:");
    LogLine(tov);
    LogLine("Файл результирующий:");
    LogLine(table);
    return ExitStatus(ExportCommonFile(input.get(), table));
}

int Import(const char* from, const char* to, bool update, const std::vector<ColumnChoice>& columns) {
    char table[PathBufferSize], tov[PathBufferSize];
    if (!ProgramPath(from, table) || !ProgramPath(to, tov)) return ExitStatus(ExchangeResult::Failed);
    LogLine("Преобразование файла:");
    LogLine(table);
    LogLine("Файл результирующий:");
    LogLine(tov);
    // A common file only: a mistyped command never writes over a table.
    if (!EndsWithTov(tov)) {
        LogLine("Недопустимое расширение имени файла");
        return ExitStatus(ExchangeResult::Failed);
    }
    // Nobody can be asked whether to restore the only whole copy.
    if (RefuseOnlyBackupLeft(tov)) return ExitStatus(ExchangeResult::Failed);
    // Nothing to update yet: the table makes a new file.
    if (update && !PathExists(tov)) update = false;
    return ExitStatus(ImportSpreadsheet(table, tov, update, columns));
}

// A `--column FIELD=HEADER` argument's choice; false when FIELD names no
// field or the texts cannot be Windows-1251.
bool ReadColumnChoice(const char* argument, std::vector<ColumnChoice>& columns) {
    std::string text;
    const char* equals = std::strchr(argument, '=');
    if (!equals || !Utf8ToCp1251(argument, text)) return false;
    const size_t split = text.find('=');
    const int field = ChosenField(text.substr(0, split));
    if (field < 0 || split + 1 >= text.size()) return false;
    columns.push_back({SheetField(field), text.substr(split + 1)});
    return true;
}

}  // namespace

bool IsExchangeCommand(int argc, char** argv) {
    return argc >= 2 && (std::strcmp(argv[1], "export") == 0 || std::strcmp(argv[1], "import") == 0);
}

int RunExchangeCommand(int argc, char** argv) {
    if (std::strcmp(argv[1], "export") == 0) {
        if (argc != 4) return Usage();
        return Export(argv[2], argv[3]);
    }
    bool update = false;
    std::vector<ColumnChoice> columns;
    int next = 2;
    for (; next < argc; ++next) {
        if (std::strcmp(argv[next], "--update") == 0) update = true;
        else if (std::strcmp(argv[next], "--column") != 0) break;
        else if (++next >= argc || !ReadColumnChoice(argv[next], columns)) return Usage();
    }
    if (argc - next != 2) return Usage();
    return Import(argv[next], argv[next + 1], update, columns);
}
