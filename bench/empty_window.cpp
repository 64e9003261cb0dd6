// The baseline of bench/desktop_bench.sh: a plain Qt Widgets program with
// one empty window, ending as soon as the window is first shown.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(734, 448);
    window.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&window] {
        if (window.windowHandle() && window.windowHandle()->isExposed()) QCoreApplication::quit();
    });
    poll.start(0);
    return QApplication::exec();
}
