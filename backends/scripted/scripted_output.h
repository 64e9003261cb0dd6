#pragma once
// The runner's output: one UTF-8 line on standard output for each thing a
// person would see. Program texts come in as Windows-1251.

#include <string>
#include <string_view>

namespace scripted {

// The text in UTF-8 with a carriage return shown as \r (and a line feed as \n),
// so that every event stays on one output line.
std::string Shown(std::string_view cp1251);
// Shown, in double quotes, with '"' written \" and '\' written \\.
std::string Quoted(std::string_view cp1251);
// Writes one output line.
void PrintLine(const std::string& utf8);
// Prints "[scenario] TEXT" and ends the process with `status` (2: a scenario
// error, 3: a dialog or question without an answer). It does not return:
// an exception would be swallowed by the toolkit's handler wrapper.
[[noreturn]] void ScenarioFail(int status, const std::string& text);

}  // namespace scripted
