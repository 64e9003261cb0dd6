#pragma once
// Start-up and configuration: the work directory, the trace file, bd.cfg.

#include <string>

// ---- Shared state ----------------------------------------------------------------
extern std::string WorkDirectory;  // Windows-1251, no final separator (except a root)
