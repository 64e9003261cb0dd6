#pragma once
// Reading and closing an open file descriptor, the system's calls as they
// are: a failed call, an interrupted one included, answers -1.

#include <cstddef>
#include <cstdint>

// Up to `size` bytes from the descriptor's position on; 0 at the end, -1 on
// a failure.
int64_t ReadDescriptor(int fd, char* buffer, size_t size);
// Up to `size` bytes from the offset `at`, the descriptor's position left as
// it is; 0 at the end, -1 on a failure.
int64_t ReadDescriptorAt(int fd, char* buffer, size_t size, int64_t at);
void CloseDescriptor(int fd);
