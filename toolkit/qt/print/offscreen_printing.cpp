#include "toolkit/qt/print/offscreen_printing.h"

namespace tkprint {

OffscreenPrinting::OffscreenPrinting(char* programName) : argv{programName, nullptr} {
    // Before the application object, which picks its platform when made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application.emplace(argc, argv);
    tk::SetPrinter(&printer);
}

OffscreenPrinting::~OffscreenPrinting() { tk::SetPrinter(nullptr); }

}  // namespace tkprint
