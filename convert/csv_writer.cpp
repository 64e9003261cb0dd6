#include "convert/csv_writer.h"

#include <csv.h>

// Whether the field must be quoted to read back as one field.
static bool NeedsQuotes(const std::string& field) {
    return field.find_first_of(";\"\r\n") != std::string::npos;
}

// One field added to the row: as it is, or quoted by libcsv (which doubles
// the quotes inside).
static void AddCsvField(std::string& row, const std::string& field) {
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
bool WriteCsvRow(std::FILE* file, const std::vector<std::string>& fields) {
    std::string row;
    row.reserve(128);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) row += CsvExportSeparator;
        AddCsvField(row, fields[i]);
    }
    row += "\r\n";
    return std::fwrite(row.data(), 1, row.size(), file) == row.size();
}
