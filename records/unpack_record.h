#pragma once
// Copying a slot's fields into a record's field set.

#include <cstdint>

#include "records/record_fields.h"

struct ProductTable;

enum class UnpackOutcome { Valid, Deleted, Incorrect };

// Copies the seven fields of the table's slot `index` into `fields` and checks them.
// Valid: status '7' and every field well formed (the name made exactly 40
// characters, control characters as blanks). Incorrect: status '7' and a bad
// field ("Выбранная запись некорректна"). Deleted: any other status
// ("Выбранная запись помечена как удаленная"); the fields are then empty and
// the taxes "0000".
UnpackOutcome UnpackRecord(const ProductTable& table, uint32_t index, RecordFieldSet& fields);
