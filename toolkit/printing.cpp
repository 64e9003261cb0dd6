/*
 * Holds the one bound printer as a borrowed pointer, null until SetPrinter.
 */
#include "toolkit/printing.h"

namespace tk {

static Printer* activePrinter = nullptr;

void SetPrinter(Printer* printer) { activePrinter = printer; }
Printer* CurrentPrinter() { return activePrinter; }

}  // namespace tk
