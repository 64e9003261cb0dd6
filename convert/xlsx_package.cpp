/*
 * Wraps one read-only libzip archive: Open must succeed before the entries are streamed or
 * checked, and the destructor releases the archive. Both reading methods inflate through a 64 KB
 * buffer, so memory use does not grow with the entry.
 */
#include "convert/xlsx_package.h"

#include <zip.h>

XlsxPackage::~XlsxPackage() {
    // The pointer stays null when Open was not called or failed. Discarding closes the archive
    // without writing anything.
    if (archive_) zip_discard(archive_);
}

bool XlsxPackage::Open(const std::string& nativePath) {
    int error = 0;
    archive_ = zip_open(nativePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    return archive_ != nullptr;
}

bool XlsxPackage::EveryEntryReadsBack() {
    const zip_int64_t entries = zip_get_num_entries(archive_, 0);
    if (entries <= 0) return false;
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return false;
        zip_file_t* entry = zip_fopen_index(archive_, zip_uint64_t(i), 0);
        if (!entry) return false;
        char chunk[64 * 1024];
        zip_uint64_t total = 0;
        zip_int64_t n;
        while ((n = zip_fread(entry, chunk, sizeof chunk)) > 0) total += zip_uint64_t(n);
        zip_fclose(entry);
        // zip_fread gives 0 at the end and a negative number on an error, a CRC mismatch included.
        if (n < 0 || total != stat.size) return false;
    }
    return true;
}

EntryRead XlsxPackage::Stream(const std::string& name, uint64_t bound,
                              const std::function<bool(const char*, size_t)>& consume) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_, name.c_str(), 0, &stat) != 0) return EntryRead::Missing;
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > bound) return EntryRead::TooLarge;
    zip_file_t* entry = zip_fopen(archive_, name.c_str(), 0);
    if (!entry) return EntryRead::Broken;
    // The stated size may lie: the inflated bytes are counted as they come.
    char chunk[64 * 1024];
    uint64_t total = 0;
    EntryRead result = EntryRead::Done;
    for (;;) {
        const zip_int64_t n = zip_fread(entry, chunk, sizeof chunk);
        if (n < 0) { result = EntryRead::Broken; break; }
        if (n == 0) break;
        total += static_cast<uint64_t>(n);
        // Checked before the chunk is handed on, so the consumer gets at most `bound` bytes; an
        // entry of exactly `bound` bytes passes.
        if (total > bound) { result = EntryRead::TooLarge; break; }
        if (!consume(chunk, static_cast<size_t>(n))) { result = EntryRead::Stopped; break; }
    }
    zip_fclose(entry);
    return result;
}
