/*
 * Builds the test data of the conversions from one deterministic generator, so that the same goods
 * can be had as record lines, as a common file, as a catalogue or cut into five partial files.
 * Item makes the fields of record i, and both GeneratedRecords and GeneratedCatalogue draw on it,
 * which keeps the two formats in step. SplitOf cuts by byte position and so relies on names having
 * become one-byte Windows-1251 characters first. OperationOutput serves the other end of a test:
 * it takes one operation's lines out of a run's log.
 */
#include "tests/convert_fixtures.h"

#include <cstdio>

#include "tests/record_line.h"
#include "tests/test_backend.h"

std::string Record(char status, const std::string& barcode, const std::string& code,
                   const std::string& nameUtf8, const std::string& opt) {
    return RecordLine(status, barcode, code, W(nameUtf8), opt);
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\r\n";
    return all;
}

std::vector<Fixture> PartialFixtures(const std::string& dir, const PartialSet& set) {
    return {{dir + "num.tov", set.num},
            {dir + "sh.tov", set.sh},
            {dir + "kod.tov", set.kod},
            {dir + "name.tov", set.name},
            {dir + "opt.tov", set.opt}};
}

PartialSet SplitOf(const std::vector<std::string>& records) {
    PartialSet set;
    // The cuts at 0, 1, 14, 22 and 62 cover a 78-byte line without gap or overlap (1 + 13 + 8 + 40
    // + 16). A line shorter than 62 bytes would make substr throw.
    for (const std::string& r : records) {
        set.num += r.substr(0, 1) + "\r\n";
        set.sh += r.substr(1, 13) + "\r\n";
        set.kod += r.substr(14, 8) + "\r\n";
        set.name += r.substr(22, 40) + "\r\n";
        set.opt += r.substr(62, 16) + "\r\n";
    }
    return set;
}

// ---- Generated databases ---------------------------------------------------------------
// Tax schemes 1 to 5 and the taxes they give; none sets one tax twice.
static const char* const schemeTaxes[] = {"0000", "1000", "1200", "0340", "4321", "0002"};
// The last two numbers of a line are a place and the tax put there, with a comma, semicolon or
// hyphen between: "2,3" and "3-4" give scheme 3 the digits 0340. A change here needs the same
// change in schemeTaxes.
static const char* const schemeLines[] = {
    "*1;НДС 20%;1,1", "*2;НДС и НП;1,1", "*2;НДС и НП;2;2", "*3;Акциз;2,3", "*3;Акциз;3-4",
    "*4;Все;1,4",     "*4;Все;2,3",      "*4;Все;3,2",      "*4;Все;4,1",   "*5;Последний;4,2",
};
static const char* const nameWords[] = {"Молоко", "Хлеб",  "Сыр «Российский»", "Чай", "Ёлка",
                                        "Щи",     "Масло", "Кефир 2,5%",       "Юла", "Вода"};

namespace {
struct GeneratedItem {
    char status;
    char barcode[14], code[9], name[64], price[12], dept[3];
    unsigned scheme;
};
}  // namespace

// Record 1 gets barcode 0000004600007, price 0000000137, department 01 and scheme 1. The code fits
// its buffer up to i = 99999999.
static GeneratedItem Item(unsigned i) {
    GeneratedItem item{};
    item.status = i % 97 == 0 ? '0' : '7';
    std::snprintf(item.barcode, sizeof item.barcode, "%013u", 4600000 + i * 7u);
    std::snprintf(item.code, sizeof item.code, "%08u", i);
    std::snprintf(item.name, sizeof item.name, "%s %u", nameWords[i % 10], i);
    std::snprintf(item.price, sizeof item.price, "%010u", (i * 137u) % 10000000u);
    std::snprintf(item.dept, sizeof item.dept, "%02u", i % 17);
    item.scheme = i % 6;
    return item;
}

std::vector<std::string> GeneratedRecords(unsigned count) {
    std::vector<std::string> records;
    records.reserve(count);
    for (unsigned i = 1; i <= count; ++i) {
        const GeneratedItem item = Item(i);
        records.push_back(Record(item.status, item.barcode, item.code, item.name,
                                 std::string(item.price) + item.dept + schemeTaxes[item.scheme]));
    }
    return records;
}

std::string GeneratedCommonFile(unsigned count) {
    const std::vector<std::string> records = GeneratedRecords(count);
    std::string file;
    file.reserve(80 * (count + 1));
    for (unsigned i = 0; i < count; ++i) {
        file += records[i] + "\r\n";
        // A count of 3 puts the command after record 1; with a count of 0 or 1 the half is 0 and
        // no command is written.
        if (i + 1 == count / 2) file += "$$$CLR\r\n";
    }
    return file;
}

std::string GeneratedCatalogue(unsigned count) {
    std::string file;
    for (const char* line : schemeLines) file += W(line) + "\r\n";
    file += "$$$CLR\r\n";
    for (unsigned i = 1; i <= count; ++i) {
        const GeneratedItem item = Item(i);
        // The catalogue writes its numbers without leading zeros and the
        // price with a decimal point; a scheme of 0 (no taxes) is written empty.
        const unsigned price = (i * 137u) % 10000000u;
        char line[300];
        // Record 1 becomes "1;4600007;Хлеб 1;x;1.37;;;;1;;1", which has 10 separators; the ending
        // added below brings them to 17 or 16. The status is not written, so record 97 looks like
        // the others here.
        std::snprintf(line, sizeof line, "%u;%llu;%s;x;%u.%02u;;;;%u;;%s", i, 4600000ull + i * 7ull,
                      W(item.name).c_str(), price / 100, price % 100, i % 17,
                      item.scheme ? std::to_string(item.scheme).c_str() : "");
        // 17 separators, or 16 when the last field begins with a digit.
        file += line;
        file += i % 2 ? ";;;;;;;\r\n" : ";;;;;;0\r\n";
    }
    return file;
}

std::vector<std::string> OperationOutput(const ScenarioResult& r, const std::string& startLine,
                                         const std::string& endLine) {
    std::vector<std::string> out;
    bool inside = false;
    for (const std::string& line : r.lines) {
        if (!inside && line == startLine) inside = true;
        if (inside && line == endLine) break;
        if (!inside) continue;
        std::string shown = line;
        // Replaces each occurrence of the path, so expected logs do not depend on where the run
        // worked. The search needs a non-empty r.dir to come to an end.
        for (size_t at; (at = shown.find(r.dir)) != std::string::npos;)
            shown.replace(at, r.dir.size(), "$W");
        out.push_back(shown);
    }
    return out;
}
