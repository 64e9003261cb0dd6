#pragma once
// The CR LF line reader and writer and the standard line-error report.

#include <cstdint>
#include <cstdio>

#include "operation/log.h"

enum class ReadLineResult : uint8_t {
    Ok = 0,            // LF after a CR earlier in the line
    EndAfterText = 1,  // end of file after at least one character, no LF
    EndOfFile = 2,     // end of file before any character; buffer[0] = 0xFF
    BareLineFeed = 3,  // LF and no CR earlier in the line (a lone LF: empty text)
    LineTooLong = 4,   // `bound` characters read, no LF, no terminator
};

// Reads one line into `buffer` (at least `bound` bytes; `bound` counts the
// CR LF) and classifies how it ended. Ok and BareLineFeed leave the text with
// the character before the LF replaced by the terminator (for CR LF: the CR),
// EndAfterText the characters read and a terminator; see above for the rest.
// Never writes past `bound` bytes.
ReadLineResult ReadTextLine(std::FILE* file, uint16_t bound, char* buffer);

// Writes the text and CR LF. False when the write failed.
bool WriteTextLine(std::FILE* file, const char* text);

// The two log lines of a read that gave neither Ok nor EndOfFile:
// "Ошибка в файле в строке %u" (with `filePrefix`, e.g. "Файл num.tov. ",
// in front when given) and the reason.
void LineErrorReport(uint32_t lineNumber, ReadLineResult result, const char* filePrefix = nullptr);
// The same two lines given to `say` (the log when empty).
void LineErrorReport(uint32_t lineNumber, ReadLineResult result, const char* filePrefix, const LineSink& say);
