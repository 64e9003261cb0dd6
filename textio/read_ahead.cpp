#include "textio/read_ahead.h"

int NextStreamByte(std::FILE* file) { return getc_unlocked(file); }

// glibc keeps the unread part of a stream's buffer between _IO_read_ptr and
// _IO_read_end (public members of its FILE); gnulib's freadptr and
// freadseek read and advance them the same way.
#if defined(__GLIBC__)

size_t ReadAhead(std::FILE* file, const char*& bytes) {
    // A stream with pending output has no bytes to read.
    if (file->_IO_write_ptr > file->_IO_write_base) return 0;
    bytes = file->_IO_read_ptr;
    return static_cast<size_t>(file->_IO_read_end - file->_IO_read_ptr);
}

void TakeReadAhead(std::FILE* file, size_t count) { file->_IO_read_ptr += count; }

#else

size_t ReadAhead(std::FILE*, const char*&) { return 0; }

void TakeReadAhead(std::FILE*, size_t) {}

#endif
