#include "textio/descriptor_io.h"

#include <unistd.h>

int64_t ReadDescriptor(int fd, char* buffer, size_t size) { return read(fd, buffer, size); }

int64_t ReadDescriptorAt(int fd, char* buffer, size_t size, int64_t at) {
    return pread(fd, buffer, size, static_cast<off_t>(at));
}

void CloseDescriptor(int fd) { close(fd); }
