#pragma once
// Record lines and small files for the record tests. Texts are the
// program's Windows-1251 bytes; names are given in UTF-8 and converted.

#include <cstdio>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/record_line.h"
#include "tests/test_backend.h"
#include "tests/test_files.h"

namespace records_test {

// A record line of 78 characters from its fields; the name (UTF-8) is
// padded with blanks to 40.
inline std::string Record(const char* status, const char* barcode, const char* code,
                          const char* name, const char* price, const char* dept, const char* taxes) {
    return RecordLine(status[0], barcode, code, W(name), std::string(price) + dept + taxes);
}

// The valid record number n (from 1): barcode and code carry n.
inline std::string Numbered(unsigned n) {
    char barcode[14], code[9], name[41];
    std::snprintf(barcode, sizeof barcode, "%013llu", 4600000000000ull + n);
    std::snprintf(code, sizeof code, "%08u", n);
    std::snprintf(name, sizeof name, "Product %u", n);
    return Record("7", barcode, code, name, "0000001250", "05", "1200");
}

// The lines joined, each ended by CR LF.
inline std::string FileLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A fresh empty directory for one test, apart from every other test process.
// All of them go when the test process ends.
inline std::filesystem::path FreshDirectory(const std::string& name) {
    static const ScratchDir root("bdtovar-records");
    const std::filesystem::path dir = root / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace records_test
