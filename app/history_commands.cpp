/*
 * Runs the two version-history commands and turns their outcome into an exit status. The argument
 * count is checked first, then the path is converted, and only after that is the history listed or
 * a version put back. RunHistoryCommand reads argv[1] without checking argc, so IsHistoryCommand
 * has to accept the arguments before it is called.
 */
#include "app/history_commands.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/command_line_path.h"
#include "operation/log.h"
#include "productdb/file_history.h"
#include "productdb/version_restore.h"
#include "textio/cp1251.h"
#include "textio/file_choice.h"

namespace {

constexpr int Done = 0, Failed = 2;

int Usage() {
    std::fprintf(stderr,
                 "usage: bdtovar-run versions FILE.tov\n"
                 "       bdtovar-run restore FILE.tov ID\n");
    return Failed;
}

// A command-line path (UTF-8) as the program's Windows-1251 path; false
// after "Ошибка в имени файла" when it cannot be one.
bool ProgramPath(const char* argument, std::string& path) {
    ArgumentPath named;
    if (ReadArgumentPath(argument, named)) {
        path = named.written;
        return true;
    }
    LogLine("Ошибка в имени файла");
    return false;
}

int PrintVersions(const std::string& path) {
    for (const VersionLine& line : ListVersions(path.c_str())) {
        std::string text = line.id + '\t' + VersionTimeText(line.id) + '\t' + std::to_string(line.records);
        if (line.ready) text += std::string("\t") + ReadyWord;
        std::printf("%s\n", Cp1251ToUtf8(text).c_str());
    }
    // Printed lines may still sit in the stream's buffer, so a write error can show up only at
    // this flush; it then gives status 2.
    return std::fflush(stdout) == 0 ? Done : Failed;
}

}  // namespace

bool IsHistoryCommand(int argc, char** argv) {
    return argc >= 2 && (std::strcmp(argv[1], "versions") == 0 || std::strcmp(argv[1], "restore") == 0);
}

int RunHistoryCommand(int argc, char** argv) {
    const bool versions = std::strcmp(argv[1], "versions") == 0;
    // The count includes the program name and the command: `versions FILE` makes 3, `restore FILE
    // ID` makes 4.
    if (argc != (versions ? 3 : 4)) return Usage();
    std::string path, id;
    if (!ProgramPath(argv[2], path)) return Failed;
    if (versions) return PrintVersions(path);
    if (!Utf8ToCp1251(argv[3], id)) id = argv[3];  // named as given: no version has such a name
    return RestoreVersion(path.c_str(), id) == OpSucceeded ? Done : Failed;
}
