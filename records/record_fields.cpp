#include "records/record_fields.h"

// ---- Shared state ----------------------------------------------------------------
RecordFieldSet RecordFields{};
