#pragma once
// Keeps the findings of the product table window in step with each change:
// only the rows the change can have touched are checked again.

#include "table/table_change.h"
#include "table/table_findings.h"

// After `change` has been applied (either way): the findings of its slots,
// and of every row that shares a code or a barcode with one of them before
// or after the change (a repeat found or gone), are made anew by the rules
// of the check before loading; the other rows' lines stay. A change of many
// rows checks the whole table instead.
void RecheckChange(const ProductTable& table, const TableChange& change, TableFindings& findings);
