#pragma once
// A new or changed record whose code or barcode a record marked deleted
// already has: a lookup or an update from a spreadsheet could take the one
// for the other, so the user is told (the record is still taken).

#include <cstdint>

#include "records/record_fields.h"

struct ProductTable;

// Shows "Код %s есть у удаленной записи %u" when the code of `fields`
// (typed digits, empty: none) is the code of a record of `table` marked
// deleted, and "Штрих-код %s есть у удаленной записи %u" for the
// barcode, naming the first such record; the slot `own` (the record being
// changed) is left out.
void WarnOfKeysOfDeletedRecords(const ProductTable& table, const RecordFieldSet& fields, uint32_t own);
