#pragma once
// Start-up and configuration: the work directory, the trace file, bd.cfg.

#include <cstddef>
#include <string>

struct TForm1;

// ---- Shared state ----------------------------------------------------------------
extern std::string WorkDirectory;  // Windows-1251, no final separator (except a root)

// The path of the file `name` in the work directory (just `name` while the
// work directory is still empty, that is the current one).
std::string InWorkDirectory(const char* name);

// Applies the bytes read from bd.cfg (`count` of them, only the first two
// matter) to the scanner state and the `com` and `speed` lists: byte 1 is
// 0x30 plus the port number, byte 2 the speed digit '0'..'8'. Fewer than two
// bytes give the defaults.
void ApplyScannerConfig(TForm1& form, const unsigned char* bytes, size_t count);
