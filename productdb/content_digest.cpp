/*
 * Hashes bytes and counts lines in the same pass, so contents of any size are digested through one
 * fixed buffer. The builder carries the hash state and the current line's start from one Add to
 * the next, so pieces may be cut anywhere, even inside a line. Finish comes once, after the last
 * Add: the line counts are not reset for a second use.
 */
#include "productdb/content_digest.h"

#include <cstring>

#include "productdb/record_layout.h"
#include "textio/descriptor_io.h"

DigestBuilder::DigestBuilder() { sha256_init(&context_); }

void DigestBuilder::EndLine() {
    ++lines_;
    // The length test comes first: a shorter line leaves characters of an earlier one in
    // lineStart_, which must not take part in the comparison.
    if (lineLength_ >= sizeof lineStart_ && std::memcmp(lineStart_, ClearCommand, sizeof lineStart_) == 0)
        ++clearLines_;
    lineLength_ = 0;
}

void DigestBuilder::Add(const char* data, size_t size) {
    sha256_update(&context_, size, reinterpret_cast<const uint8_t*>(data));
    const char* end = data + size;
    while (data < end) {
        const char* feed = static_cast<const char*>(std::memchr(data, '\n', static_cast<size_t>(end - data)));
        const char* stop = feed ? feed : end;
        for (const char* p = data; p < stop && lineLength_ < sizeof lineStart_; ++p)
            lineStart_[lineLength_++] = *p;
        // Only the line's first characters matter; the rest just counts.
        if (lineLength_ >= sizeof lineStart_) lineLength_ += static_cast<size_t>(stop - data);
        if (!feed) break;
        EndLine();
        data = feed + 1;
    }
}

ContentDigest DigestBuilder::Finish() {
    if (lineLength_ > 0) EndLine();  // a last line without its line end
    uint8_t sum[SHA256_DIGEST_SIZE];
    sha256_digest(&context_, sizeof sum, sum);
    ContentDigest digest;
    static const char hex[] = "0123456789abcdef";
    for (uint8_t byte : sum) {
        // High half first: byte 0xA7 becomes "a7".
        digest.sha256 += hex[byte >> 4];
        digest.sha256 += hex[byte & 15];
    }
    digest.records = lines_ - clearLines_;
    return digest;
}

bool DigestOpenFile(int fd, ContentDigest& digest) {
    DigestBuilder builder;
    char buffer[65536];
    for (int64_t at = 0;;) {
        const int64_t n = ReadDescriptorAt(fd, buffer, sizeof buffer, at);
        if (n < 0) return false;
        if (n == 0) break;
        builder.Add(buffer, static_cast<size_t>(n));
        // A read may return less than the buffer holds, so the offset moves by what came.
        at += n;
    }
    digest = builder.Finish();
    return true;
}
