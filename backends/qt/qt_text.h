#pragma once
// Text at the widget boundary: the program's Windows-1251 bytes to QString and
// back, and the file dialog's filter in Qt's form.

#include <QString>
#include <string>
#include <string_view>

namespace tkqt {

// Windows-1251 bytes as a QString.
QString ToQt(std::string_view cp1251);
// The QString in Windows-1251; false when it holds a character that
// Windows-1251 cannot write (`out` is then unspecified).
bool FromQt(const QString& text, std::string& out);
// The QString in Windows-1251 with every character that Windows-1251 cannot
// write left out.
std::string FromQtDropping(const QString& text);
// A message text for a Qt message box: a carriage return (alone or before a
// line feed) starts a new line.
QString MessageToQt(std::string_view cp1251);
// "description|pattern|description|pattern..." (patterns joined by ';') as
// Qt's "description (pattern pattern);;..." name filter list.
QString FilterToQt(std::string_view filter);

}  // namespace tkqt
