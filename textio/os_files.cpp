#include "textio/os_files.h"

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "textio/ascii_case.h"
#include "textio/cp1251.h"

namespace fs = std::filesystem;

bool SystemPath(const char* path, std::string& out) {
#ifdef _WIN32
    out = path;
    return true;
#else
    if (std::strchr(path, '\x98')) return false;
    out = Cp1251ToUtf8(path);
    return true;
#endif
}

bool PathExists(const char* path) {
    std::string native;
    if (!SystemPath(path, native)) return false;
    std::error_code error;
    return fs::exists(fs::path(native), error);
}

// Windows-1251 letters to lower case: Latin, Cyrillic А-Я, Ё and the other
// Cyrillic letters of the upper half that have a case pair.
static unsigned char LowerCp1251(unsigned char c) {
    if (c < 0x80) return AsciiLower(c);
    if (c >= 0xC0 && c <= 0xDF) return c + 32;
    switch (c) {
        case 0x80: return 0x90;  // Ђ
        case 0x81: return 0x83;  // Ѓ
        case 0x8A: return 0x9A;  // Љ
        case 0x8C: return 0x9C;  // Њ
        case 0x8D: return 0x9D;  // Ќ
        case 0x8E: return 0x9E;  // Ћ
        case 0x8F: return 0x9F;  // Џ
        case 0xA1: return 0xA2;  // Ў
        case 0xA3: return 0xBC;  // Ј
        case 0xA5: return 0xB4;  // Ґ
        case 0xA8: return 0xB8;  // Ё
        case 0xAA: return 0xBA;  // Є
        case 0xAF: return 0xBF;  // Ї
        case 0xB2: return 0xB3;  // І
        case 0xBD: return 0xBE;  // Ѕ
        default: return c;
    }
}

static bool EqualNoCaseCp1251(const std::string& a, const char* b) {
    const size_t length = std::strlen(b);
    if (a.size() != length) return false;
    for (size_t i = 0; i < length; ++i)
        if (LowerCp1251(static_cast<unsigned char>(a[i])) !=
            LowerCp1251(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string JoinDirNoCase(const std::string& dir, const char* name) {
    // An empty directory is the current one; a root keeps its one separator.
    std::string prefix = dir;
    if (!prefix.empty() && prefix.back() != PathSeparator) prefix += PathSeparator;
    const std::string exact = prefix + name;
#ifdef _WIN32
    return exact;  // the file system ignores letter case itself
#else
    if (PathExists(exact.c_str())) return exact;
    std::string nativeDir;
    if (!SystemPath(dir.empty() ? "." : dir.c_str(), nativeDir)) return exact;
    // The first match in name order, so that the choice does not depend on
    // the order the directory lists its entries in.
    std::vector<std::string> matches;
    std::error_code error;
    for (fs::directory_iterator it(nativeDir, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_directory(typeError)) continue;
        std::string entryName;
        if (!Utf8ToCp1251(it->path().filename().string(), entryName)) continue;
        if (EqualNoCaseCp1251(entryName, name)) matches.push_back(entryName);
    }
    if (matches.empty()) return exact;
    std::string first = matches[0];
    for (const std::string& m : matches)
        if (m < first) first = m;
    return prefix + first;
#endif
}
