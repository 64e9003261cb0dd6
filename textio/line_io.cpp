#include "textio/line_io.h"

#include <algorithm>
#include <cstring>

#include "operation/log.h"
#include "textio/read_ahead.h"

// The line in `buffer` ended with the LF at buffer[length - 1]. Drops the CR
// of CR LF (or, without one, the line's last character). A lone LF at the
// start leaves an empty text, so the buffer always holds a terminated text
// after Ok or BareLineFeed.
static ReadLineResult LineEnded(char* buffer, size_t length) {
    const bool carriageReturn = std::memchr(buffer, '\r', length - 1) != nullptr;  // anywhere earlier
    buffer[length >= 2 ? length - 2 : 0] = '\0';
    return carriageReturn ? ReadLineResult::Ok : ReadLineResult::BareLineFeed;
}

// The bytes the stream has read ahead are searched for the LF and copied as
// one block; only when its buffer is empty is a byte asked for, which reads
// the next block from the file.
ReadLineResult ReadTextLine(std::FILE* file, uint16_t bound, char* buffer) {
    size_t length = 0;
    while (length < bound) {
        const char* bytes = nullptr;
        const size_t ahead = ReadAhead(file, bytes);
        if (ahead == 0) {
            const int c = NextStreamByte(file);
            if (c == EOF) {
                if (length == 0) {
                    buffer[0] = static_cast<char>(0xFF);
                    return ReadLineResult::EndOfFile;
                }
                buffer[length] = '\0';
                return ReadLineResult::EndAfterText;
            }
            buffer[length++] = static_cast<char>(c);
            if (c == '\n') return LineEnded(buffer, length);
            continue;
        }
        const size_t room = std::min<size_t>(ahead, bound - length);
        const void* lineFeed = std::memchr(bytes, '\n', room);
        const size_t taken = lineFeed ? static_cast<const char*>(lineFeed) - bytes + 1 : room;
        std::memcpy(buffer + length, bytes, taken);
        TakeReadAhead(file, taken);
        length += taken;
        if (lineFeed) return LineEnded(buffer, length);
    }
    return ReadLineResult::LineTooLong;  // the rest of the line stays unread
}

bool WriteTextLine(std::FILE* file, const char* text) {
    if (std::fputs(text, file) < 0) return false;
    if (std::fputs("\r\n", file) < 0) return false;
    // An earlier failed write of this file also makes this line lost.
    return std::ferror(file) == 0;
}

void LineErrorReport(uint32_t lineNumber, ReadLineResult result, const char* filePrefix) {
    LineErrorReport(lineNumber, result, filePrefix, {});
}

void LineErrorReport(uint32_t lineNumber, ReadLineResult result, const char* filePrefix, const LineSink& say) {
    SayLinef(say, "%sОшибка в файле в строке %u", filePrefix ? filePrefix : "", lineNumber);
    switch (result) {
        using enum ReadLineResult;
        case EndAfterText: SayLine(say, "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)"); break;
        case BareLineFeed: SayLine(say, "Неожиданный конец файла (нет 0x0D в конце строки)"); break;
        case LineTooLong: SayLine(say, "Превышена длина строки"); break;
        default: break;
    }
}
