#pragma once
// Documents drawn without a display, for bdtovar-run: a QGuiApplication on
// the offscreen platform (painting text needs Qt Gui and its fonts; no
// display is opened whatever QT_QPA_PLATFORM says) and the document printer as
// the program's printer, both for the object's life. Qt allows one
// application object, so this one also serves the event machinery (the
// serial ports) where a QCoreApplication would have.

#include <QGuiApplication>
#include <optional>

#include "backends/qt/print/document_printer.h"

namespace tkprint {

class OffscreenPrinting {
public:
    // `programName` is argv[0]; Qt is shown no other argument, so that none
    // of the runner's is taken for one of Qt's own options.
    explicit OffscreenPrinting(char* programName);
    ~OffscreenPrinting();
    OffscreenPrinting(const OffscreenPrinting&) = delete;
    OffscreenPrinting& operator=(const OffscreenPrinting&) = delete;

private:
    int argc = 1;  // QGuiApplication keeps a reference to it
    char* argv[2];
    std::optional<QGuiApplication> application;
    DocumentPrinter printer;
};

}  // namespace tkprint
