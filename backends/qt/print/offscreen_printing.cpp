#include "backends/qt/print/offscreen_printing.h"

namespace tkprint {

namespace {

QtMessageHandler handlerBefore = nullptr;

// Qt's remarks while the platform starts (such as "XDG_RUNTIME_DIR not set"
// on a machine without a login session) are no part of what the runner
// prints to a script; errors still go through.
void OnlyErrors(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) handlerBefore(type, context, text);
}

}  // namespace

OffscreenPrinting::OffscreenPrinting(char* programName) : argv{programName, nullptr} {
    // Before the application object, which picks its platform when made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    handlerBefore = qInstallMessageHandler(OnlyErrors);
    application.emplace(argc, argv);
    qInstallMessageHandler(handlerBefore);
    tk::SetPrinter(&printer);
}

OffscreenPrinting::~OffscreenPrinting() { tk::SetPrinter(nullptr); }

}  // namespace tkprint
