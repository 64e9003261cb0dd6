#include "productdb/partial_layout.h"

// Only Latin letters take part in the comparison, so a plain ASCII fold is
// enough for Windows-1251 names.
static char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

static bool BeginsWithNoCase(const char* text, const char* prefix) {
    for (; *prefix != '\0'; ++text, ++prefix)
        if (FoldAscii(*text) != *prefix) return false;  // also stops at text's terminator
    return true;
}

const PartialLayout* FindPartialLayout(const char* baseName) {
    for (const PartialLayout& layout : PartialLayouts)
        if (BeginsWithNoCase(baseName, layout.prefix)) return &layout;
    return nullptr;
}
