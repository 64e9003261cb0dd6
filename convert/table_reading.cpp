/*
 * Tells a book from a CSV table by the first four bytes, then by the name, and passes the open
 * file or the path to the matching reader.
 */
#include "convert/table_reading.h"

#include <cstdio>
#include <cstring>

#include "convert/csv_reader.h"
#include "convert/spreadsheet_choice.h"
#include "textio/cp1251.h"
#include "textio/file_choice.h"
#include "textio/file_handle.h"

SheetReadResult ReadTableRows(const char* path, const SheetStartSink& sheetStarts, const SheetRowSink& sink) {
    FileHandle file(OpenInputFile(path));
    if (!file) return SheetReadResult::Failed;
    char magic[4] = {};
    const bool zip = std::fread(magic, 1, 4, file.get()) == 4 && std::memcmp(magic, "PK\x03\x04", 4) == 0;
    // The CSV reader must get the four bytes read above as well.
    std::rewind(file.get());
    if (!zip && SheetKindOf(path) != SheetKind::Xlsx) return ReadCsvRows(file.get(), sink);
    file.Close();  // libzip opens the package by name
    return ReadXlsxRows(Cp1251ToUtf8(path), sheetStarts, sink);
}
