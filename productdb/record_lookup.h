#pragma once
// Finding a record by its number, code or barcode.

#include <cstdint>

struct ProductTable;

inline constexpr unsigned LookupKeySize = 256;  // a key typed for View or Edit, terminator included

// What the key typed for View and Edit names: a record number, a code or a barcode.
enum class KeyKind { Number, Code, Barcode };

// The slot index of the record whose code (KeyKind::Code) or barcode
// (KeyKind::Barcode) equals `key` zero-filled to the field's width, among
// the table's slots 0 .. count - 1, deleted and incorrect records included. A second
// match asks whether to take the first, search on, or stop. -1 when the user
// stopped ("Отказ от продолжения выполнения") or nothing matched (notified).
int32_t FindRecord(const ProductTable& table, KeyKind kind, const char* key, uint32_t count);

// The first slot index a lookup names: the record number in `key` minus one
// (which may be -1 or beyond the table), or FindRecord's answer. False when
// FindRecord failed.
bool FirstRecordIndex(const ProductTable& table, KeyKind kind, const char* key, uint32_t count,
                      int64_t* index);
