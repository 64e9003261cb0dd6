#include "textio/line_io.h"

#include "operation/log.h"

// One byte from the file. The program reads its files on one thread only, so
// the stream's lock is not needed; without it a line costs a third as much.
static inline int NextByte(std::FILE* file) {
#ifdef _WIN32
    return _getc_nolock(file);
#else
    return getc_unlocked(file);
#endif
}

ReadLineResult ReadTextLine(std::FILE* file, uint16_t bound, char* buffer) {
    bool carriageReturn = false;  // a CR anywhere earlier in the line counts
    for (unsigned i = 0; i < bound; ++i) {
        const int c = NextByte(file);
        if (c == EOF) {
            if (i == 0) {
                buffer[0] = static_cast<char>(0xFF);
                return EndOfFile;
            }
            buffer[i] = '\0';
            return EndAfterText;
        }
        buffer[i] = static_cast<char>(c);
        if (c == '\r') carriageReturn = true;
        if (c == '\n') {
            // Drops the CR of CR LF (or, without one, the line's last
            // character). A lone LF at the start leaves an empty text, so the
            // buffer always holds a terminated text after Ok or BareLineFeed.
            buffer[i == 0 ? 0 : i - 1] = '\0';
            return carriageReturn ? Ok : BareLineFeed;
        }
    }
    return LineTooLong;  // the rest of the line stays unread
}

bool WriteTextLine(std::FILE* file, const char* text) {
    if (std::fputs(text, file) < 0) return false;
    if (std::fputs("\r\n", file) < 0) return false;
    // An earlier failed write of this file also makes this line lost.
    return std::ferror(file) == 0;
}

void LineErrorReport(uint32_t lineNumber, ReadLineResult result, const char* filePrefix) {
    LogLinef("%sОшибка в файле в строке %u", filePrefix ? filePrefix : "", lineNumber);
    switch (result) {
        case EndAfterText: LogLine("Неожиданный конец файла (нет 0x0D 0x0A в конце строки)"); break;
        case BareLineFeed: LogLine("Неожиданный конец файла (нет 0x0D в конце строки)"); break;
        case LineTooLong: LogLine("Превышена длина строки"); break;
        default: break;
    }
}
