#include "convert/csv_writer.h"

#include <csv.h>

// Whether the field must be quoted to read back as one field.
static bool NeedsQuotes(const std::string& field) {
    return field.find_first_of(";\"\r\n") != std::string::npos;
}

// One field: as it is, or quoted by libcsv (which doubles the quotes inside).
static bool WriteCsvField(std::FILE* file, const std::string& field) {
    if (!NeedsQuotes(field))
        return field.empty() || std::fwrite(field.data(), 1, field.size(), file) == field.size();
    return csv_fwrite(file, field.data(), field.size()) == 0;
}

bool WriteCsvRow(std::FILE* file, const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0 && std::fputc(CsvExportSeparator, file) == EOF) return false;
        if (!WriteCsvField(file, fields[i])) return false;
    }
    return std::fputs("\r\n", file) != EOF;
}
