/*
 * Looks a base name up in the prefix table and reports, with a log line, whether the match belongs
 * to a given set of partial files.
 */
#include "productdb/partial_layout.h"

#include "operation/log.h"
#include "textio/letter_case.h"

const PartialLayout* FindPartialLayout(const char* baseName) {
    for (const PartialLayout& layout : PartialLayouts)
        if (StartsNoCase(baseName, layout.prefix)) return &layout;
    return nullptr;
}

bool PartialFileGuard(const char* baseName, const char* ending, unsigned kinds) {
    const PartialLayout* layout = FindPartialLayout(baseName);
    // The distance from the table's start is the PartialIndex: sh.tov gives 1, hence KindSh.
    if (!layout || !(kinds & PartialKindOf(static_cast<PartialIndex>(layout - PartialLayouts)))) return false;
    LogLinef("Выбран частный файл %s. %s", layout->fileName, ending);
    return true;
}
