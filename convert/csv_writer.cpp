#include "convert/csv_writer.h"

#include <csv.h>

#include <string>

// Whether the field must be quoted to read back as one field. One pass over
// the field without a branch per character, which the compiler turns into
// a few vector steps (a search for each of the four characters would read
// the field four times).
static bool NeedsQuotes(std::string_view field) {
    bool special = false;
    for (const char c : field) special |= (c == ';') | (c == '"') | (c == '\r') | (c == '\n');
    return special;
}

// One field added to the row: as it is, or quoted by libcsv (which doubles
// the quotes inside).
static void AddCsvField(std::string& row, std::string_view field) {
    if (!NeedsQuotes(field)) {
        row += field;
        return;
    }
    const size_t at = row.size();
    row.resize(at + 2 * field.size() + 2);  // every character a quote, and the two around
    row.resize(at + csv_write(row.data() + at, row.size() - at, field.data(), field.size()));
}

// The row is put together first and written with one call, instead of a
// stream call for every field and separator.
bool WriteCsvRow(std::FILE* file, std::span<const std::string_view> fields) {
    thread_local std::string row;  // kept from row to row: no allocation for each
    row.clear();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) row += CsvExportSeparator;
        AddCsvField(row, fields[i]);
    }
    row += "\r\n";
    return std::fwrite(row.data(), 1, row.size(), file) == row.size();
}
