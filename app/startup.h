#pragma once
// Start-up and configuration: the trace file, bd.cfg.

#include <cstddef>

#include "textio/work_directory.h"

struct TForm1;

// Applies the bytes read from bd.cfg (`count` of them, only the first two
// matter) to the scanner state and the `com` and `speed` lists: byte 1 is
// 0x30 plus the port number, byte 2 the speed digit '0'..'8'. Fewer than two
// bytes give the defaults.
void ApplyScannerConfig(TForm1& form, const unsigned char* bytes, size_t count);
