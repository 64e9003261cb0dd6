#pragma once
// Helpers for tests of the real Qt windows (offscreen platform): the
// application, text conversion, and answering modal windows from a timer.

#include <QString>
#include <QtCore/qnamespace.h>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

class QWidget;

// The one QApplication of the test binary (created on first use).
void EnsureQtApp();
// UTF-8 test text to the program's Windows-1251; U the reverse.
std::string W(std::string_view utf8);
QString Q(std::string_view cp1251);
// Runs `act` on the next modal widget that opens (polled from a timer), so a
// test can look at a message box or dialog and answer it.
void OnNextModal(std::function<void(QWidget*)> act);
// Clicks the button with this text in a message box.
void ClickButton(QWidget* box, const QString& text);
// Sends a key press (and release) to a widget. A press with a modifier is
// tried as a shortcut of the window first, as a typed one is.
void PressKey(QWidget* widget, int key, const QString& text = QString(),
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types the text into a focused line edit, one key event a character.
void TypeText(QWidget* widget, const QString& text);

// Readable QString values in failure messages.
void PrintTo(const QString& text, std::ostream* os);
