#pragma once
// The key tables of the check before loading: every code and barcode met so
// far in a run, of the active and of the deleted records apart, in 60000
// fixed slots each, with an index that finds the first record holding a key
// as each later record is met. Nothing grows with the file. One KeyRepeats
// belongs to one run (about 3 MB, on the heap).

#include <cstdint>
#include <memory>

enum class RepeatKey { Code, Barcode, DeletedCode, DeletedBarcode };

class KeyRepeats {
public:
    // Every table empty.
    KeyRepeats();
    ~KeyRepeats();
    KeyRepeats(KeyRepeats&&) noexcept;
    KeyRepeats& operator=(KeyRepeats&&) noexcept;

    // Enters the key (8 or 13 digits, nothing else) of the record numbered
    // `recordNumber` (1 to 60000, increasing within a run). Gives the record
    // number of the first record with the same key, or 0 when this is the first.
    uint32_t Note(RepeatKey which, const char* digits, uint32_t recordNumber);

    // The record number of the first record entered with the key, or 0 when
    // there is none; enters nothing.
    uint32_t Find(RepeatKey which, const char* digits) const;

private:
    struct Table;
    std::unique_ptr<Table[]> tables_;  // by RepeatKey
};
