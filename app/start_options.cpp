/*
 * Separates the leading directory options from the other arguments, then puts the chosen directory
 * into effect. ParseStartOptions only records the choice. ApplyStartOptions changes the process's
 * current directory or fills session.workDirectory, so it has to run before start-up picks the
 * work directory.
 */
#include "app/start_options.h"

#include <cstring>

#include "app/user_directory.h"
#include "textio/cp1251.h"
#include "textio/current_directory.h"
#include "textio/work_directory.h"

bool ParseStartOptions(int argc, char** argv, StartOptions& options, std::string& error) {
    int i = 1;
    // With `--user-dir versions a.tov` the loop stops at i = 2, and rest gets `versions` and
    // `a.tov`. Options after the first plain word are left in rest unread.
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        if (std::strcmp(argv[i], "--user-dir") == 0) {
            options.userDir = true;
        } else if (std::strcmp(argv[i], "--work-dir") == 0) {
            if (i + 1 >= argc) {
                error = "--work-dir needs a directory";
                return false;
            }
            // This increment and the loop's own step past both words, so DIR is never examined as
            // an option, even if it begins with "--".
            options.workDir = argv[++i];
        } else {
            error = std::string("unknown option ") + argv[i];
            return false;
        }
    }
    if (options.userDir && !options.workDir.empty()) {
        error = "--user-dir and --work-dir exclude each other";
        return false;
    }
    options.rest.assign(argv + i, argv + argc);
    return true;
}

bool ApplyStartOptions(const StartOptions& options, Session& session, std::string& error) {
    if (options.userDir) {
        const std::string dir = UserDirectory();
        if (dir.empty()) {
            error = "no per-user directory: neither XDG_DATA_HOME nor HOME is set";
            return false;
        }
        // Preparation comes first because the directory may not exist yet and could not be
        // entered.
        if (!PrepareUserDirectory(dir, error)) return false;
        if (!EnterDirectory(dir.c_str())) {
            error = "cannot enter " + dir;
            return false;
        }
    }
    if (!options.workDir.empty()) {
        std::string absolute;
        if (!ResolveDirectory(options.workDir.c_str(), absolute)) {
            error = "no such directory: " + options.workDir;
            return false;
        }
        // The program's paths are Windows-1251.
        if (!Utf8ToCp1251(absolute, session.workDirectory)) {
            error = "the directory's name cannot be written in Windows-1251: " + options.workDir;
            return false;
        }
    }
    return true;
}
