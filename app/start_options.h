#pragma once
// The command-line options both programs take to choose the work directory:
//   --user-dir      the per-user directory (made on the first start, with a
//                   sample), unless /yrm_cfg.kxe takes a file;
//   --work-dir DIR  DIR, as it is.
// Without them start-up's own rule holds: /yrm_cfg.kxe when a file can be
// created in it, else the directory the program was started in.

#include <string>
#include <vector>

#include "records/session.h"

struct StartOptions {
    bool userDir = false;
    std::string workDir;            // as given, the system's encoding
    std::vector<std::string> rest;  // the other arguments, in order
};

// Reads the options from argv[1...]; a word that does not begin with "--"
// and everything after it go to `rest`. False, with the reason in `error`,
// for an unknown option, a missing DIR or both options at once.
bool ParseStartOptions(int argc, char** argv, StartOptions& options, std::string& error);

// --user-dir: prepares the per-user directory and makes it the current one,
// so that start-up's own rule picks it; --work-dir: makes DIR the session's
// work directory. False, with the reason in `error`, when that cannot be done.
bool ApplyStartOptions(const StartOptions& options, Session& session, std::string& error);
