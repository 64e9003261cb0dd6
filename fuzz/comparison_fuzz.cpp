// The comparison of two arbitrary common files: the input is cut at its
// first 0x01 byte into the earlier and the later file, both loaded, indexed
// and walked as the operation does. Whatever the bytes, a walk that runs to
// its end accounts for every valid record of both files exactly once, with
// one line per change and the summary last.
#include <cstdio>
#include <cstring>

#include "convert/file_comparison.h"
#include "productdb/load_save.h"
#include "fuzz_support.h"

namespace {

// Loads the bytes into the table through a file, as a chosen file is loaded.
bool Load(const uint8_t* data, size_t size, ProductTable& table) {
    std::FILE* file = std::tmpfile();
    if (!file) return false;
    const bool loaded = std::fwrite(data, 1, size, file) == size && std::fseek(file, 0, SEEK_SET) == 0 &&
                        LoadProductTable(file, table) == 0;
    std::fclose(file);
    return loaded;
}

struct CountingSink : ChangeSink {
    unsigned lines = 0;
    bool summaryLast = false;
    bool Line(const char* text) override {
        ++lines;
        summaryLast = std::strncmp(text, "Добавлено: ", std::strlen("Добавлено: ")) == 0;
        return true;
    }
};

uint32_t ValidRecords(const ProductTable& table) {
    uint32_t n = 0;
    for (uint32_t i = 0; i < table.count; ++i) n += table.slots[i][0] == StatusValid;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzBackend();
    const void* cut = std::memchr(data, 0x01, size);
    const size_t first = cut ? static_cast<size_t>(static_cast<const uint8_t*>(cut) - data) : size;
    const size_t rest = cut ? first + 1 : first;
    Comparison comparison;
    if (!Load(data, first, comparison.Earlier()) || !Load(data + rest, size - rest, comparison.Later())) return 0;
    if (!comparison.IndexBoth("old.tov", "new.tov")) return 0;
    CountingSink sink;
    ComparisonCounts c;
    FUZZ_EXPECT(comparison.Walk(sink, c) == 0);
    FUZZ_EXPECT(sink.summaryLast);
    FUZZ_EXPECT(c.removed + c.repriced + c.changed + c.unchanged == ValidRecords(comparison.Earlier()));
    FUZZ_EXPECT(c.added + c.repriced + c.changed + c.unchanged == ValidRecords(comparison.Later()));
    FUZZ_EXPECT(sink.lines == 1 + c.added + c.removed + c.repriced + c.changed);
    FUZZ_EXPECT(comparison.Repricing().repriced.size() == c.repriced && comparison.Repricing().added.size() == c.added);
    return 0;
}
