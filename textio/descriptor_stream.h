#pragma once
// A stream for reading an open file descriptor, which it then owns.

#include <cstdio>

// Binary reading of the open descriptor `fd` (the stream closes it);
// nullptr when `fd` is negative, or when no stream can be made, in which
// case `fd` is closed here.
std::FILE* ReadStreamOf(int fd);
