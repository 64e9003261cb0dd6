#pragma once
// Start-up and the end of work: the work directory chosen, the trace file,
// bd.cfg.

#include <cstddef>

#include "textio/work_directory.h"

struct TForm1;

// The start-up that runs while the main window is built, before it shows:
// the lists, the work directory, the port probe, the trace file, bd.cfg.
void StartUp(TForm1& form);
// The end of work at Exit: bd.cfg written, "Работа завершена" logged, the
// trace file closed.
void FinishWork();

// Applies the bytes read from bd.cfg (`count` of them, only the first two
// matter) to the scanner state and the `com` and `speed` lists: byte 1 is
// 0x30 plus the port number, byte 2 the speed digit '0'..'8'. Fewer than two
// bytes give the defaults.
void ApplyScannerConfig(TForm1& form, const unsigned char* bytes, size_t count);
