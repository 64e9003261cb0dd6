/*
 * Converts a UTF-8 argument to Windows-1251 twice, as typed and as a normalised absolute path,
 * stopping at the first failed test.
 */
#include "app/command_line_path.h"

#include <filesystem>
#include <system_error>

#include "textio/cp1251.h"
#include "textio/file_choice.h"

bool ReadArgumentPath(const char* utf8, ArgumentPath& path) {
    if (utf8[0] == '\0') return false;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(utf8, error).lexically_normal();
    // A late failure leaves `path` partly filled; the strict bound keeps room for the terminating
    // zero that ProgramPath copies.
    return !error && Utf8ToCp1251(utf8, path.written) && path.written.size() < PathBufferSize &&
           Utf8ToCp1251(full.string(), path.absolute) && path.absolute.size() < PathBufferSize;
}
