#pragma once
// The ZIP package of an XLSX workbook, read with libzip, every entry through
// a bound: an entry whose stated size, or whose inflated bytes as they come,
// pass the bound is refused before it can fill memory or run for long (a
// crafted "zip bomb").

#include <cstdint>
#include <functional>
#include <string>

struct zip;

enum class EntryRead {
    Done,      // every byte handed on
    Missing,   // no such entry
    TooLarge,  // stated or inflated size past the bound
    Broken,    // libzip could not inflate or read it
    Stopped,   // the consumer asked to stop
};

class XlsxPackage {
public:
    XlsxPackage() = default;
    XlsxPackage(const XlsxPackage&) = delete;
    XlsxPackage& operator=(const XlsxPackage&) = delete;
    ~XlsxPackage();

    // Opens the archive at the native path, checking its structure. False
    // when it is no ZIP archive or a broken one.
    bool Open(const std::string& nativePath);
    // Hands the inflated bytes of entry `name` to `consume` in chunks (false
    // from it stops).
    EntryRead Stream(const std::string& name, uint64_t bound,
                     const std::function<bool(const char*, size_t)>& consume);

    // Reads every entry to its end: true when each inflates without error,
    // its CRC matching (libzip checks it), to exactly its stated size.
    bool EveryEntryReadsBack();

private:
    zip* archive_ = nullptr;
};
