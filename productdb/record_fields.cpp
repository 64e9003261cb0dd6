#include "productdb/record_fields.h"

// ---- Shared state ----------------------------------------------------------------
RecordFieldSet RecordFields{};
