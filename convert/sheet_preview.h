#pragma once
// A first look at a spreadsheet before its import: the header row found as
// the import finds it (the first row among the first rows of the first
// sheet that has one, convert/header_mapping.h) and the data rows below it
// that the column dialog shows.

#include <cstddef>
#include <vector>

#include "convert/header_mapping.h"

inline constexpr size_t PreviewRows = 5;

struct SheetPreview {
    SheetRow header;
    HeaderFit fit;
    std::vector<SheetRow> rows;  // the first PreviewRows rows after the header with a cell
};

enum class PreviewResult { Found, NoHeader, Failed };

// Reads the table at the path up to its last preview row. Failed when the
// file itself is at fault (logged by the reader); NoHeader says nothing.
PreviewResult PreviewTable(const char* path, SheetPreview& preview);
