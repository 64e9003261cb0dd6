// The findings of the table window: the rules of the check before loading
// into ЮРМ, run over the slots in record order.

#include "checks/preflight_rules.h"
#include "productdb/product_table.h"
#include "table/table_findings.h"

void CheckTable(const ProductTable& table, TableFindings& findings) {
    findings.lines.clear();
    PreflightRun run;
    uint32_t slot = 0;
    const FindingSink sink = [&](const Finding& f) { findings.lines.push_back({slot, f.message}); };
    for (; slot < table.count; ++slot) run.Record(table.slots[slot], slot + 1, sink);
}
