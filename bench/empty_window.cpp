// The baseline of bench/desktop_bench.sh: a plain Qt Widgets program with
// one empty window, ending (without its tear-down) as soon as the window is first shown.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

// With the argument "label" the window shows one line of text, which is
// what the fonts cost: an empty window never loads any.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(734, 448);
    QLabel text(QStringLiteral("Регистрация трассировки в файл:"), &window);
    text.setVisible(argc > 1 && qstrcmp(argv[1], "label") == 0);
    window.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&window] {
        if (window.windowHandle() && window.windowHandle()->isExposed()) std::_Exit(0);  // no tear-down: the start is measured
    });
    poll.start(0);
    return QApplication::exec();
}
