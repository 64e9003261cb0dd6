#pragma once
// The CR LF line reader and writer and the standard line-error report.

#include <cstdint>
#include <cstdio>

enum ReadLineResult : uint8_t {
    Ok = 0,            // LF after a CR earlier in the line
    EndAfterText = 1,  // end of file after at least one character, no LF
    EndOfFile = 2,     // end of file before any character; buffer[0] = 0xFF
    BareLineFeed = 3,  // LF and no CR earlier in the line
    LineTooLong = 4,   // `bound` characters read, no LF, no terminator
};

// Reads one line into `buffer` (at least `bound` bytes) and classifies how it
// ended; see the table above for what the buffer holds afterwards.
ReadLineResult ReadTextLine(std::FILE* file, uint16_t bound, char* buffer);

// Writes the text and CR LF. False when the write failed.
bool WriteTextLine(std::FILE* file, const char* text);

// The two log lines of a read that gave neither Ok nor EndOfFile:
// "Ошибка в файле в строке %u" (with `filePrefix`, e.g. "Файл num.tov. ",
// in front when given) and the reason.
void LineErrorReport(uint32_t lineNumber, ReadLineResult result, const char* filePrefix = nullptr);
