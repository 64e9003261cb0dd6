/*
 * Asks Qt for the active window, then scans the visible top-level ones, passing over menus,
 * dialogs and tool windows; null when none is left.
 */
#include "backends/qt/print/owner_window.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>

namespace tkprint {

QWidget* OwnerWindow() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->isWindow() && !qobject_cast<QMenu*>(top) && top->windowType() == Qt::Window)
            return top;
    return nullptr;
}

}  // namespace tkprint
