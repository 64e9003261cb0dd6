/*
 * Reads the rows of an XLSX book through expat while its parts are being inflated, so a sheet is
 * never held whole. ReadXlsxRows first loads the sheet list, the relationships, the shared strings
 * and the styles, because sheet cells refer to the last two by index; then it parses the sheets in
 * book order. Each part has its own XmlPart, whose handlers collect data or set `failure`, and
 * ParsePart joins expat's callbacks to the package stream. SheetRows gathers one row at a time and
 * gives it to the sink, whose answer can end the sheet or the whole reading.
 */
#include "convert/xlsx_reader.h"

#include <expat.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

#include "convert/xlsx_package.h"
#include "operation/log.h"
#include "textio/cp1251.h"

namespace {

// Bounds of the inflated parts: a sheet of 59999 full rows takes about 40 MB.
constexpr uint64_t SheetBound = 256ull << 20;
// Used twice: for the inflated part, and for the memory its strings take once collected.
constexpr uint64_t SharedStringsBound = 64ull << 20;
constexpr uint64_t SmallPartBound = 8ull << 20;

// An element or attribute name without its namespace prefix.
const char* LocalName(const char* name) {
    // Prefixes are the writer's choice: "x:row" is read as "row" and "r:id" as "id".
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

const char* Attribute(const char** attributes, const char* name) {
    // Expat passes names and values by turns, ended by a null. Whole names are compared, so asking
    // for "id" does not find "sheetId".
    for (size_t i = 0; attributes[i]; i += 2)
        if (std::strcmp(LocalName(attributes[i]), name) == 0) return attributes[i + 1];
    return nullptr;
}

// The element handlers of one part; `failure` set by a handler stops the parse.
struct XmlPart {
    virtual ~XmlPart() = default;
    virtual void Start(const char* name, const char** attributes) = 0;
    virtual void End(const char* name) = 0;
    virtual void Text(const char*, size_t) {}
    std::string failure;  // a log line naming what is wrong; empty while all is well
    // Set by ParsePart for the time of the parse, so that handlers can stop it.
    XML_Parser parser = nullptr;
};

void XMLCALL OnStart(void* data, const char* name, const char** attributes) {
    auto* part = static_cast<XmlPart*>(data);
    part->Start(LocalName(name), attributes);
    // XML_FALSE makes the stop final. XML_Parse then returns an error, which is how ParsePart
    // learns of it.
    if (!part->failure.empty()) XML_StopParser(part->parser, XML_FALSE);
}
void XMLCALL OnEnd(void* data, const char* name) {
    auto* part = static_cast<XmlPart*>(data);
    part->End(LocalName(name));
    if (!part->failure.empty()) XML_StopParser(part->parser, XML_FALSE);
}
void XMLCALL OnText(void* data, const char* text, int length) {
    auto* part = static_cast<XmlPart*>(data);
    part->Text(text, static_cast<size_t>(length));
    if (!part->failure.empty()) XML_StopParser(part->parser, XML_FALSE);
}
// Entities declared in a document type could expand without bound.
void XMLCALL OnDoctype(void* data, const char*, const char*, const char*, int) {
    auto* part = static_cast<XmlPart*>(data);
    part->failure = "Книга XLSX испорчена: недопустимое описание типа документа";
    XML_StopParser(part->parser, XML_FALSE);
}

// Parses entry `name` as it is inflated. Done, or the read's outcome; a
// parse failure is Broken (with part.failure set when a handler found it).
EntryRead ParsePart(XlsxPackage& package, const std::string& name, uint64_t bound, XmlPart& part) {
    // The encoding given here overrides the one the XML declaration names, so handlers get UTF-8.
    XML_Parser parser = XML_ParserCreate("UTF-8");
    part.parser = parser;
    XML_SetUserData(parser, &part);
    XML_SetElementHandler(parser, OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser, OnText);
    XML_SetStartDoctypeDeclHandler(parser, OnDoctype);
    bool broken = false;
    EntryRead read = package.Stream(name, bound, [&](const char* bytes, size_t count) {
        // A stop asked for by a handler also ends in an error here, so `broken` is set for a sink
        // that wants no more rows too; ReadXlsxRows tells that case apart by SheetRows::stopped.
        if (XML_Parse(parser, bytes, static_cast<int>(count), XML_FALSE) != XML_STATUS_OK) broken = true;
        return !broken && part.failure.empty();
    });
    // The closing call finds what no chunk can show: elements left open at the end, or a part with
    // no content at all.
    if (read == EntryRead::Done && XML_Parse(parser, "", 0, XML_TRUE) != XML_STATUS_OK) broken = true;
    XML_ParserFree(parser);
    if (read == EntryRead::Stopped && part.failure.empty() && !broken) return EntryRead::Stopped;
    if (broken || !part.failure.empty()) return EntryRead::Broken;
    return read;
}

// ---- Workbook, relationships, shared strings, styles ----------------------------------

// The sheets of the workbook in its order: name (UTF-8) and relationship id.
struct SheetList : XmlPart {
    std::vector<std::pair<std::string, std::string>> sheets;
    void Start(const char* name, const char** attributes) override {
        if (std::strcmp(name, "sheet") != 0) return;
        const char* title = Attribute(attributes, "name");
        const char* id = Attribute(attributes, "id");
        sheets.emplace_back(title ? title : "", id ? id : "");
    }
    void End(const char*) override {}
};

// The targets the workbook's relationships name, as package entry names.
struct WorkbookLinks : XmlPart {
    std::vector<std::pair<std::string, std::string>> targets;  // id, entry
    std::string sharedStrings, styles;
    static std::string EntryName(const char* target) {
        // A target is either absolute in the package or relative to the workbook's folder:
        // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both give
        // "xl/worksheets/sheet1.xml", as entry names have no leading slash.
        if (target[0] == '/') return target + 1;
        return std::string("xl/") + target;
    }
    static bool EndsWith(const char* text, const char* tail) {
        const size_t a = std::strlen(text), b = std::strlen(tail);
        return a >= b && std::strcmp(text + a - b, tail) == 0;
    }
    void Start(const char* name, const char** attributes) override {
        if (std::strcmp(name, "Relationship") != 0) return;
        const char* id = Attribute(attributes, "Id");
        const char* type = Attribute(attributes, "Type");
        const char* target = Attribute(attributes, "Target");
        if (!id || !type || !target) return;
        // Only the tail of the type is compared, since the address before it differs between the
        // transitional and strict forms of the format. Other links, sheets among them, are kept by
        // id.
        if (EndsWith(type, "/sharedStrings")) sharedStrings = EntryName(target);
        else if (EndsWith(type, "/styles")) styles = EntryName(target);
        else targets.emplace_back(id, EntryName(target));
    }
    void End(const char*) override {}
    // The entry of relationship `id`, or empty.
    std::string Target(const std::string& id) const {
        for (const auto& [linkId, entry] : targets)
            if (linkId == id) return entry;
        return {};
    }
};

// Collects the strings that cells of type "s" name by position. The formatted runs of one <si>
// each have their own <t>, and their texts are joined in `current` until the <si> ends.
struct SharedStrings : XmlPart {
    std::vector<std::string> strings;  // UTF-8
    uint64_t bytes = 0;
    std::string current;
    bool inText = false;
    unsigned phonetic = 0;  // inside <rPh>: reading aids, not the text
    void Start(const char* name, const char**) override {
        if (std::strcmp(name, "si") == 0) current.clear();
        else if (std::strcmp(name, "rPh") == 0) ++phonetic;
        else if (std::strcmp(name, "t") == 0 && phonetic == 0) inText = true;
    }
    void End(const char* name) override {
        if (std::strcmp(name, "t") == 0) inText = false;
        else if (std::strcmp(name, "rPh") == 0 && phonetic > 0) --phonetic;
        else if (std::strcmp(name, "si") == 0) {
            // Counted with their bookkeeping, so that many tiny strings are
            // bounded as well as a few long ones.
            bytes += current.size() + sizeof(std::string);
            if (bytes > SharedStringsBound) failure = "Книга XLSX распаковывается в недопустимо большой объём";
            // An empty string is stored too: leaving it out would shift the index of every later
            // one.
            strings.push_back(std::move(current));
            current.clear();
        }
    }
    void Text(const char* text, size_t length) override {
        if (!inText) return;
        // Expat may deliver one text in several calls, so the limit is checked against what has
        // been gathered so far.
        if (current.size() + length > MaxCellBytes) {
            failure = "Книга XLSX: общая строка длиннее допустимого";
            return;
        }
        current.append(text, length);
    }
};

// Whether a number format shows a date or a time: built-in formats 14-22,
// 27-36, 45-47, 50-58, or a format code with day, month, year, hour or
// second letters outside quoted text and brackets.
bool IsDateFormatCode(const char* code) {
    bool quoted = false;
    int bracket = 0;
    for (const char* p = code; *p; ++p) {
        const char c = *p;
        if (c == '\\' && p[1]) { ++p; continue; }
        if (c == '"') quoted = !quoted;
        else if (quoted) continue;
        else if (c == '[') ++bracket;
        else if (c == ']' && bracket > 0) --bracket;
        else if (bracket == 0 && std::strchr("dmyhsDMYHS", c)) return true;
    }
    return false;
}
bool IsBuiltInDateFormat(long id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

// Works out once, for each cell format, whether it shows a date, so that a cell needs only a
// lookup by its style index. The custom formats must come before the cell formats in the part, as
// the format's schema orders them, because IsDate is asked while the <xf> elements are read.
struct CellStyles : XmlPart {
    std::vector<std::pair<long, bool>> customFormats;  // id, shows a date
    std::vector<bool> dateStyles;                      // per cell format (the s attribute)
    bool inCellFormats = false;
    void Start(const char* name, const char** attributes) override {
        if (std::strcmp(name, "numFmt") == 0) {
            const char* id = Attribute(attributes, "numFmtId");
            const char* code = Attribute(attributes, "formatCode");
            if (id && code) customFormats.push_back({std::atol(id), IsDateFormatCode(code)});
        } else if (std::strcmp(name, "cellXfs") == 0) {
            inCellFormats = true;
        } else if (inCellFormats && std::strcmp(name, "xf") == 0) {
            const char* id = Attribute(attributes, "numFmtId");
            // One entry for each <xf>, also when it names no format, to keep the positions right.
            dateStyles.push_back(id && IsDate(std::atol(id)));
        }
    }
    void End(const char* name) override {
        if (std::strcmp(name, "cellXfs") == 0) inCellFormats = false;
    }
    bool IsDate(long id) const {
        // The book's own definition of an id goes before the built-in meaning.
        for (const auto& [customId, date] : customFormats)
            if (customId == id) return date;
        return IsBuiltInDateFormat(id);
    }
};

// ---- The sheet ---------------------------------------------------------------------------

// The column index (from 0) of a cell reference such as "AB12"; -1 without letters.
long ColumnOf(const char* reference) {
    long column = 0;
    const char* p = reference;
    for (; *p >= 'A' && *p <= 'Z'; ++p) {
        column = column * 26 + (*p - 'A' + 1);
        if (column > long(MaxColumns)) return -1;
    }
    if (p == reference) return -1;
    return column - 1;
}

// A date serial number (days since 1899-12-30) as ДД.ММ.ГГГГ.
std::string DateText(double serial) {
    // Serial 25569 is 1970-01-01; the civil date from the day count is
    // H. Hinnant's algorithm.
    const long z = static_cast<long>(serial) - 25569 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long day = doy - (153 * mp + 2) / 5 + 1;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    const long year = yoe + era * 400 + (month <= 2);
    char text[64];
    std::snprintf(text, sizeof text, "%02ld.%02ld.%04ld", day, month, year);
    return text;
}

// Builds `row` cell by cell and calls the sink at each </row>. The same SheetRow is refilled for
// the next row, so its contents last only until then. A bad cell sets row.fault and the reading
// goes on, while text past a limit sets `failure` and ends the parse.
struct SheetRows : XmlPart {
    const SheetRowSink* sink = nullptr;
    const std::vector<std::string>* shared = nullptr;
    const std::vector<bool>* dateStyles = nullptr;
    SheetRow row;
    bool stopped = false;
    RowAnswer answer = RowAnswer::Next;  // the sink's last
    // The cell being read.
    long column = -1;
    std::string type, value;
    long style = -1;
    bool inValue = false, inInline = false;
    unsigned phonetic = 0;
    size_t rowBytes = 0;  // the text of the row's cells so far

    void Start(const char* name, const char** attributes) override {
        if (std::strcmp(name, "row") == 0) {
            const char* r = Attribute(attributes, "r");
            // Row numbers are optional in the format; a row without one follows the row before it.
            row.number = r ? static_cast<uint32_t>(std::strtoul(r, nullptr, 10)) : row.number + 1;
            row.cells.clear();
            row.fault = nullptr;
            column = -1;
            rowBytes = 0;
        } else if (std::strcmp(name, "c") == 0) {
            const char* r = Attribute(attributes, "r");
            const char* t = Attribute(attributes, "t");
            const char* s = Attribute(attributes, "s");
            // A cell without a reference stands right after the previous one; `column` is -1 at
            // the start of a row, so the first gets 0.
            column = r ? ColumnOf(r) : column + 1;
            type = t ? t : "n";
            style = s ? std::atol(s) : -1;
            value.clear();
        } else if (std::strcmp(name, "v") == 0) {
            inValue = true;
        } else if (std::strcmp(name, "is") == 0) {
            inInline = true;
        } else if (std::strcmp(name, "rPh") == 0) {
            ++phonetic;
        } else if (std::strcmp(name, "t") == 0 && inInline && phonetic == 0) {
            inValue = true;
        }
    }
    void End(const char* name) override {
        if (std::strcmp(name, "v") == 0 || std::strcmp(name, "t") == 0) inValue = false;
        else if (std::strcmp(name, "is") == 0) inInline = false;
        else if (std::strcmp(name, "rPh") == 0 && phonetic > 0) --phonetic;
        else if (std::strcmp(name, "c") == 0) PutCell();
        else if (std::strcmp(name, "row") == 0 && !stopped && (answer = (*sink)(row)) != RowAnswer::Next) {
            stopped = true;
            XML_StopParser(parser, XML_FALSE);
        }
    }
    void Text(const char* text, size_t length) override {
        if (!inValue) return;
        rowBytes += length;
        if (value.size() + length > MaxCellBytes || rowBytes > MaxRowBytes) {
            char line[96];
            // When both limits are passed, the row's is the one told.
            if (rowBytes > MaxRowBytes)
                std::snprintf(line, sizeof line, "Строка %u. Строка длиннее %u байт", row.number,
                              unsigned(MaxRowBytes));
            else
                std::snprintf(line, sizeof line, "Строка %u. Ячейка длиннее %u байт", row.number,
                              unsigned(MaxCellBytes));
            failure = line;
            return;
        }
        value.append(text, length);
    }

    // The UTF-8 text into the cell; one with a character Windows-1251 lacks
    // is kept as UTF-8.
    void PutText(SheetCell& cell, const std::string& utf8) {
        // An empty text leaves the cell as a new SheetCell is, the same as a cell the sheet does
        // not have.
        if (utf8.empty()) return;
        cell.kind = SheetCell::Kind::Text;
        if (!Utf8ToCp1251(utf8, cell.text)) cell.text.clear(), cell.utf8 = utf8;
    }
    void PutNumber(SheetCell& cell) {
        if (value.empty()) return;
        double number = 0;
        // from_chars ignores the locale and must use up the whole value: "1.5E3" is a number,
        // while "12,5" stops at the comma and is kept as text.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || end != value.data() + value.size()) {
            PutText(cell, value);
            return;
        }
        // A serial beyond the years 1 to 9999 (or no number at all) is no
        // date: the cell keeps its number.
        const bool date = style >= 0 && size_t(style) < dateStyles->size() && (*dateStyles)[style] &&
                          number > -693594 && number < 2958466;
        cell.kind = date ? SheetCell::Kind::Date : SheetCell::Kind::Number;
        cell.number = number;
        // A number keeps the digits as the sheet has them, so a long code is not rounded or
        // rewritten by way of the double.
        cell.text = date ? DateText(number) : value;
    }
    void PutCell() {
        // A cell without a reference can also run past the last column, so the upper end is
        // checked here and not only in ColumnOf.
        if (column < 0 || size_t(column) >= MaxColumns) {
            row.fault = "Неверная ссылка на ячейку";
            return;
        }
        SheetCell cell;
        if (type == "s") {
            const unsigned long index = std::strtoul(value.c_str(), nullptr, 10);
            // strtoul gives 0 for an empty value, which would otherwise pick the first shared
            // string.
            if (value.empty() || index >= shared->size()) row.fault = "Ссылка на отсутствующую общую строку";
            else PutText(cell, (*shared)[index]);
        } else if (type == "inlineStr" || type == "str" || type == "e") {
            PutText(cell, value);
        } else if (type == "b") {
            cell.kind = SheetCell::Kind::Boolean;
            cell.text = value == "1" ? "ИСТИНА" : "ЛОЖЬ";
        } else if (type == "d") {
            // An ISO date is kept as written, such as "2024-01-15"; it is not brought to the form
            // DateText gives.
            if (!value.empty()) cell.kind = SheetCell::Kind::Date, cell.text = value;
        } else {
            PutNumber(cell);
        }
        // Sheets leave out empty cells: when D is the first one present, the row grows to four and
        // A to C stay empty. A repeated reference replaces the earlier cell.
        if (row.cells.size() <= size_t(column)) row.cells.resize(column + 1);
        row.cells[column] = std::move(cell);
    }
};

// Logs why a part could not be read; false in every case but Done.
bool PartRead(EntryRead read, const XmlPart& part) {
    switch (read) {
        case EntryRead::Done: return true;
        case EntryRead::Stopped: return false;
        case EntryRead::Missing: LogLine("Книга XLSX испорчена: нет её части"); return false;
        case EntryRead::TooLarge:
            LogLine("Книга XLSX распаковывается в недопустимо большой объём");
            return false;
        case EntryRead::Broken:
            LogLine(part.failure.empty() ? "Книга XLSX испорчена: неверный XML или сжатие"
                                         : part.failure.c_str());
            return false;
    }
    return false;
}

}  // namespace

SheetReadResult ReadXlsxRows(const std::string& nativePath, const SheetStartSink& sheetStarts,
                             const SheetRowSink& sink) {
    XlsxPackage package;
    if (!package.Open(nativePath)) {
        LogLine("Файл не является книгой XLSX (архив ZIP испорчен или это не ZIP)");
        return SheetReadResult::Failed;
    }
    SheetList list;
    if (!PartRead(ParsePart(package, "xl/workbook.xml", SmallPartBound, list), list))
        return SheetReadResult::Failed;
    WorkbookLinks links;
    // The emptiness test comes first because front() needs a sheet. The first sheet must have an
    // entry, while later ones without it are skipped below.
    if (list.sheets.empty() ||
        !PartRead(ParsePart(package, "xl/_rels/workbook.xml.rels", SmallPartBound, links), links) ||
        links.Target(list.sheets.front().second).empty()) {
        if (list.sheets.empty() || links.Target(list.sheets.front().second).empty())
            LogLine("В книге XLSX нет ни одного листа");
        return SheetReadResult::Failed;
    }
    SharedStrings shared;
    // A book without shared strings may lack the part; a cell that still refers to one then puts a
    // fault on its row.
    if (!links.sharedStrings.empty() &&
        !PartRead(ParsePart(package, links.sharedStrings, SharedStringsBound, shared), shared))
        return SheetReadResult::Failed;
    CellStyles styles;
    // Without styles `dateStyles` stays empty, and numeric cells are read as plain numbers.
    if (!links.styles.empty() && !PartRead(ParsePart(package, links.styles, SmallPartBound, styles), styles))
        return SheetReadResult::Failed;

    for (const auto& [title, id] : list.sheets) {
        const std::string entry = links.Target(id);
        std::string name;
        if (!Utf8ToCp1251(title, name)) name.assign(1, '?');
        if (entry.empty()) continue;  // a chart sheet or a missing link: no rows
        if (!sheetStarts(name)) return SheetReadResult::Done;
        // A new SheetRows for each sheet starts the row count and the cell state afresh.
        SheetRows rows;
        rows.sink = &sink;
        rows.shared = &shared.strings;
        rows.dateStyles = &styles.dateStyles;
        const EntryRead read = ParsePart(package, entry, SheetBound, rows);
        if (rows.stopped && rows.answer == RowAnswer::Stop) return SheetReadResult::Stopped;
        // A sheet the sink cut short comes back from ParsePart as Broken, so `stopped` is looked
        // at first; otherwise a good book would be logged as damaged. After an answer other than
        // Stop the loop goes on to the next sheet.
        if (!rows.stopped && !PartRead(read, rows)) return SheetReadResult::Failed;
    }
    return SheetReadResult::Done;
}
