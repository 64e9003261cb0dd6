#pragma once
// The printing layer as a module of its own, for bdtovar-run: the runner
// loads it (main/printing_module.h) only where a document may be drawn, so
// that its command forms that draw nothing never load Qt Gui, its fonts and
// the libraries below them. The module makes and ends one OffscreenPrinting;
// what it uses of the program (the printer's setting, the whole-or-absent
// file) it takes from the runner that loaded it.

namespace tkprint {

// The module's file name and its two entry points, looked up by name.
inline constexpr char PrintModuleFile[] = "bdtovar-print.so";
inline constexpr char StartPrintingEntry[] = "bdtovar_start_printing";
inline constexpr char EndPrintingEntry[] = "bdtovar_end_printing";

// Makes the OffscreenPrinting for `programName` (argv[0]).
using StartPrinting = void* (*)(char* programName);
// Ends what StartPrinting made.
using EndPrinting = void (*)(void* printing);

}  // namespace tkprint
