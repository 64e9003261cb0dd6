#pragma once
// What belongs to the running program: made by its start (main/), handed by
// reference to the main window and on to the operations it runs. A layer
// below takes the part it works on as a parameter.

#include "operation/log.h"

struct Session {
    OperationLog log;  // the trace file and the abort flag
};
