#pragma once
// Windows-1251 <-> UTF-8 conversion, used at the edges: widgets, the
// scenario runner's output, and the paths handed to the operating system.

#include <string>
#include <string_view>

// Every Windows-1251 byte maps to one Unicode character (the unassigned 0x98
// maps to U+FFFD on output).
std::string Cp1251ToUtf8(std::string_view text);
// False when the text is not valid UTF-8 or holds a character that
// Windows-1251 cannot write; `out` is then unspecified.
bool Utf8ToCp1251(std::string_view text, std::string& out);
