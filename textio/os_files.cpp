#include "textio/os_files.h"

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "textio/cp1251.h"
#include "textio/letter_case.h"

namespace fs = std::filesystem;

bool SystemPath(const char* path, std::string& out) {
    if (std::strchr(path, '\x98')) return false;
    out = Cp1251ToUtf8(path);
    return true;
}

bool PathExists(const char* path) {
    std::string native;
    if (!SystemPath(path, native)) return false;
    std::error_code error;
    return fs::exists(fs::path(native), error);
}

std::string JoinDirNoCase(const std::string& dir, const char* name) {
    // An empty directory is the current one; a root keeps its one separator.
    std::string prefix = dir;
    if (!prefix.empty() && prefix.back() != PathSeparator) prefix += PathSeparator;
    const std::string exact = prefix + name;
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
        if (EqualNoCase(entryName.c_str(), name)) matches.push_back(entryName);
    }
    if (matches.empty()) return exact;
    std::string first = matches[0];
    for (const std::string& m : matches)
        if (m < first) first = m;
    return prefix + first;
}
