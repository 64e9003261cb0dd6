// SplitFileName and ReplaceExtension over arbitrary paths in the program's
// 256-byte path buffers, terminated or not. The first byte chooses the new
// extension's length (0 to 7 characters, taken from the input's end).
#include <cstring>
#include <memory>

#include "fuzz_support.h"
#include "textio/file_choice.h"

namespace {

// A path buffer of exactly PathBufferSize bytes holding the path bytes; a
// path of the full size has no terminator in it.
std::unique_ptr<char[]> PathBuffer(const uint8_t* data, size_t size) {
    std::unique_ptr<char[]> path(new char[PathBufferSize]);
    std::memset(path.get(), 0, PathBufferSize);
    std::memcpy(path.get(), data, size < PathBufferSize ? size : PathBufferSize);
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t extLength = data[0] % 8 < size - 1 ? data[0] % 8 : size - 1;
    const uint8_t* path = data + 1;
    const size_t pathSize = size - 1 - extLength;
    FuzzBackend();

    std::unique_ptr<char[]> copy = PathBuffer(path, pathSize);
    std::unique_ptr<char[]> baseName(new char[100]);
    std::unique_ptr<char[]> ext(new char[4]);
    if (SplitFileName(copy.get(), baseName.get(), ext.get()) == 0) {
        FUZZ_EXPECT(std::strlen(ext.get()) <= 3);
        FUZZ_EXPECT(std::strlen(baseName.get()) <= 29);
    }

    std::unique_ptr<char[]> target = PathBuffer(path, pathSize);
    std::vector<char> newExt = TerminatedCopy(data + size - extLength, extLength);
    const std::string before(target.get(), PathBufferSize);
    if (ReplaceExtension(target.get(), newExt.data()) == 0)
        FUZZ_EXPECT(strnlen(target.get(), PathBufferSize) < PathBufferSize);
    else
        FUZZ_EXPECT(before == std::string(target.get(), PathBufferSize));
    return 0;
}
