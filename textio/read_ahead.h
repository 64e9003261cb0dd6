#pragma once
// The bytes a stdio stream has read from its file but not yet handed out,
// so that a reader can search and copy them in blocks instead of asking for
// one byte at a time. The stream stays in the state plain getc calls would
// have left it in: what is taken is consumed, the rest stays unread (ftell,
// further reads and the file position agree as usual).
//
// This is the one place that knows the C library's stream layout. Where it
// is not known, nothing is ever read ahead and a reader falls back to getc.

#include <cstddef>
#include <cstdio>

// The bytes ready to be taken without a read from the file: their start in
// `bytes` and their number (0 when the stream's buffer is empty, the stream
// is writing, or the C library is not known).
size_t ReadAhead(std::FILE* file, const char*& bytes);
// Takes the first `count` of those bytes (at most what ReadAhead gave).
void TakeReadAhead(std::FILE* file, size_t count);
// One byte from the stream, as getc. The program reads its files on one
// thread only, so the stream's lock is not needed.
int NextStreamByte(std::FILE* file);
