/*
 * Wraps a descriptor in a stdio stream, passing a failed open through as nullptr.
 */
#include "textio/descriptor_stream.h"

#include <stdio.h>
#include <unistd.h>

std::FILE* ReadStreamOf(int fd) {
    if (fd < 0) return nullptr;
    std::FILE* stream = fdopen(fd, "rb");
    if (!stream) close(fd);
    return stream;
}
