// The work directory: the base of bd.cfg, the trace file and the dialogs'
// initial directories. Empty means the current directory until start-up
// chooses it.
#include "app/startup.h"

// ---- Shared state ----------------------------------------------------------------
std::string WorkDirectory;
