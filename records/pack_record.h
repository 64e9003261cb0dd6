#pragma once
// Packing a record's fields back into a record line of the table.

#include <cstdint>

#include "productdb/record_layout.h"
#include "records/field_rules.h"
#include "records/record_fields.h"

struct ProductTable;

// The checks a record passes before it is packed, in their order; nullptr
// when `fields` may be packed, else the message to log ("Ошибка записи
// БД товаров. ..."). Only a nine-digit price fails after the editor's rules.
// Empty fields pass, so a set with one field filled checks that field alone.
const char* WriteCheckMessage(const RecordFieldSet& fields);

// Where a typed field stands in the record line.
FieldSpan PackedSpan(EditorField field);

// Writes one field of `fields` into its place of the record line `line`
// (at least 78 bytes): a numeric field right-aligned and zero-filled to its
// width, the name as 40 characters with every character of code 32 or less a
// blank. Fields longer than their width (which the write checks refuse) are
// cut to it. Nothing else of the line changes.
void PackRecordField(char* line, EditorField field, const RecordFieldSet& fields);

// Packs `fields` into `line` as a 78-character valid record, terminated:
// status '7' and every field as PackRecordField writes it.
void PackRecordInto(char (&line)[SlotSize], const RecordFieldSet& fields);

// Packs `fields` into the table's slot `index`; the line replaces the slot's
// whole text.
void PackRecordLine(ProductTable& table, uint32_t index, const RecordFieldSet& fields);
