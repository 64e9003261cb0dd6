#pragma once
// Start-up and the end of work: the work directory chosen, the trace file,
// bd.cfg.

#include <cstddef>

#include "records/session.h"
#include "textio/work_directory.h"

namespace tk { struct Control; }

// The two steps of the start-up that runs while the main window is built,
// before it shows; the window's own layout comes between and after them.
// First: the `speed` list, the work directory, the port probe filling `com`.
void PrepareWork(Session& session, tk::Control& com, tk::Control& speed);
// Then: the trace file, bd.cfg applied to the lists, the abort and stop flags
// cleared.
void BeginWork(Session& session, tk::Control& com, tk::Control& speed);
// The end of work at Exit: bd.cfg written, "Работа завершена" logged, the
// trace file closed.
void FinishWork(Session& session);

// Applies the bytes read from bd.cfg (`count` of them, only the first two
// matter) to the scanner settings and the `com` and `speed` lists: byte 1 is
// 0x30 plus the port number, byte 2 the speed digit '0'..'8'. Fewer than two
// bytes give the defaults.
void ApplyScannerConfig(ScannerSettings& scanner, tk::Control& com, tk::Control& speed,
                        const unsigned char* bytes, size_t count);
