#pragma once
// What belongs to the running program: made by its start (main/), handed by
// reference to the main window and on to the operations it runs. A layer
// below takes the part it works on as a parameter.

#include <string>

#include "operation/log.h"
#include "scanner/scanner_settings.h"

struct Session {
    OperationLog log;  // the trace file and the abort flag
    // Windows-1251, no final separator (except a root's). One named on the
    // command line (--work-dir) is set before start-up, which then takes it
    // as it is; otherwise start-up chooses it.
    std::string workDirectory;
    ScannerSettings scanner;  // the port and speed chosen, the polling's flags
};
