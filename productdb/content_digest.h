#pragma once
// What a version of a common file holds, in a form that tells two contents
// apart and shows the operator its size: the SHA-256 of its bytes and its
// number of records (every line but the clear command).

#include <nettle/sha2.h>

#include <cstdint>
#include <string>

struct ContentDigest {
    std::string sha256;  // 64 lowercase hex digits
    uint32_t records = 0;
};

// Reads the open file `fd` from its start to its end. False when a read fails.
bool DigestOpenFile(int fd, ContentDigest& digest);

// The digest of bytes fed in pieces (the copy of a version as it is written).
class DigestBuilder {
public:
    DigestBuilder();
    void Add(const char* data, size_t size);
    ContentDigest Finish();

private:
    void EndLine();

    sha256_ctx context_;
    uint32_t lines_ = 0;
    uint32_t clearLines_ = 0;
    size_t lineLength_ = 0;  // of the line being read
    char lineStart_[6] = {};
};
