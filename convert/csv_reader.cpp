#include "convert/csv_reader.h"

#include <csv.h>

#include <cstring>
#include <string>

#include "operation/log.h"
#include "textio/cp1251.h"

namespace {

constexpr size_t ChunkSize = 64 * 1024;

// What the first pass over the file found.
struct CsvLook {
    bool utf16 = false;    // a UTF-16 byte order mark
    bool bom = false;      // a UTF-8 byte order mark, skipped when reading
    bool utf8 = true;      // every byte sequence is valid UTF-8
    char separator = ';';
};

// Checks UTF-8 across chunk boundaries: `pending` continuation bytes are
// still owed by the sequence begun earlier.
struct Utf8Check {
    unsigned pending = 0;
    bool valid = true;
    void Feed(const unsigned char* bytes, size_t count) {
        for (size_t i = 0; i < count && valid; ++i) {
            const unsigned char c = bytes[i];
            if (pending > 0) {
                if ((c & 0xC0) != 0x80) valid = false;
                --pending;
            } else if (c >= 0xF0 && c <= 0xF4) {
                pending = 3;
            } else if (c >= 0xE0) {
                pending = c <= 0xEF ? 2 : (valid = false, 0);
            } else if (c >= 0xC2) {
                pending = 1;
            } else if (c >= 0x80) {
                valid = false;
            }
        }
    }
};

// Counts the candidate separators, outside quotes, of the first row that has
// any: the rows above a header (a title, a date, a blank line) often hold
// none when the program that wrote them does not pad short rows, and tell
// nothing of the table's separator.
struct SeparatorCount {
    bool quoted = false, done = false;
    size_t semicolons = 0, commas = 0, tabs = 0;
    void Feed(const char* bytes, size_t count) {
        for (size_t i = 0; i < count && !done; ++i) {
            const char c = bytes[i];
            if (c == '"') quoted = !quoted;
            else if (quoted) continue;
            else if (c == '\n' || c == '\r') done = semicolons + commas + tabs > 0;
            else if (c == ';') ++semicolons;
            else if (c == ',') ++commas;
            else if (c == '\t') ++tabs;
        }
    }
    char Separator() const {
        if (semicolons >= commas && semicolons >= tabs) return ';';
        return tabs >= commas ? '\t' : ',';
    }
};

// The first pass: encoding and separator. The file is left at its start.
CsvLook LookAtCsv(std::FILE* file) {
    CsvLook look;
    Utf8Check utf8;
    SeparatorCount separators;
    unsigned char chunk[ChunkSize];
    bool first = true;
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0; first = false) {
        size_t skip = 0;
        if (first && n >= 2 && ((chunk[0] == 0xFF && chunk[1] == 0xFE) ||
                                (chunk[0] == 0xFE && chunk[1] == 0xFF)))
            look.utf16 = true;
        if (first && n >= 3 && std::memcmp(chunk, "\xEF\xBB\xBF", 3) == 0) look.bom = true, skip = 3;
        utf8.Feed(chunk + skip, n - skip);
        separators.Feed(reinterpret_cast<const char*>(chunk) + skip, n - skip);
    }
    look.utf8 = utf8.valid && utf8.pending == 0;
    look.separator = separators.Separator();
    std::rewind(file);
    return look;
}

// libcsv grows its field buffer through this; refusing to grow past the cell
// bound ends the parse with CSV_ENOMEM, which the reader reports.
void* BoundedRealloc(void* block, size_t size) {
    if (size > MaxCellBytes + 4096) return nullptr;
    return std::realloc(block, size);
}

// Never trims: blanks around a field belong to it (a name may begin with one).
int NoSpace(unsigned char) { return 0; }

struct ParseState {
    const SheetRowSink* sink = nullptr;
    bool utf8 = false;
    SheetRow row;
    bool stopped = false;
    bool failed = false;  // stopped on a fault of the file (logged)
    bool passedOver = false;  // the sink wants no more of the table: the reading is done
    size_t rowBytes = 0;  // the text of the row's cells so far
    int lastEnd = -1;     // the character that ended the last row
};

void OnField(void* data, size_t length, void* state) {
    ParseState& s = *static_cast<ParseState*>(state);
    if (s.stopped) return;
    s.rowBytes += length;
    if (s.row.cells.size() >= MaxColumns || s.rowBytes > MaxRowBytes) {
        if (s.row.cells.size() >= MaxColumns)
            LogLinef("Строка %u. Больше %u столбцов", s.row.number + 1, unsigned(MaxColumns));
        else
            LogLinef("Строка %u. Строка длиннее %u байт", s.row.number + 1, unsigned(MaxRowBytes));
        s.stopped = s.failed = true;
        return;
    }
    SheetCell cell;
    std::string_view bytes(static_cast<const char*>(data), data ? length : 0);
    if (!bytes.empty()) cell.kind = SheetCell::Kind::Text;
    if (bytes.find('\0') != std::string_view::npos) {
        s.row.fault = "Символ с кодом 0 в ячейке";
    } else if (!s.utf8) {
        cell.text.assign(bytes);
    } else if (!Utf8ToCp1251(bytes, cell.text)) {
        cell.text.clear();
        cell.utf8.assign(bytes);
    }
    s.row.cells.push_back(std::move(cell));
}

// Every line end outside quotes is reported (CSV_REPALL_NL), so that a blank
// line counts as a row of the sheet, as a spreadsheet shows it; the LF of a
// CR LF only ends the row its CR ended already.
void OnRowEnd(int terminator, void* state) {
    ParseState& s = *static_cast<ParseState*>(state);
    if (s.stopped) return;
    const bool secondHalf = terminator == '\n' && s.lastEnd == '\r' && s.row.cells.empty();
    s.lastEnd = terminator;
    if (secondHalf) return;
    ++s.row.number;
    if (const RowAnswer answer = (*s.sink)(s.row); answer != RowAnswer::Next) {
        s.stopped = true;
        s.passedOver = answer == RowAnswer::NextSheet;
    }
    s.row.cells.clear();
    s.row.fault = nullptr;
    s.rowBytes = 0;
}

// Logs the parser's failure, naming the row it stopped in.
void ReportParseFailure(int error, uint32_t rowNumber) {
    if (error == CSV_ENOMEM)
        LogLinef("Строка %u. Ячейка длиннее %u байт", rowNumber, unsigned(MaxCellBytes));
    else
        LogLinef("Строка %u. Кавычка не закрыта до конца файла", rowNumber);
}

}  // namespace

SheetReadResult ReadCsvRows(std::FILE* file, const SheetRowSink& sink) {
    const CsvLook look = LookAtCsv(file);
    if (look.utf16) {
        LogLine("Файл в кодировке UTF-16: сохраните таблицу как CSV в UTF-8 или Windows-1251");
        return SheetReadResult::Failed;
    }
    csv_parser parser;
    if (csv_init(&parser, CSV_REPALL_NL) != 0) return SheetReadResult::Failed;
    csv_set_delim(&parser, static_cast<unsigned char>(look.separator));
    csv_set_space_func(&parser, NoSpace);
    csv_set_realloc_func(&parser, BoundedRealloc);
    csv_set_blk_size(&parser, 4096);

    ParseState state;
    state.sink = &sink;
    state.utf8 = look.utf8;
    if (look.bom) std::fseek(file, 3, SEEK_SET);
    char chunk[ChunkSize];
    SheetReadResult result = SheetReadResult::Done;
    for (size_t n; result == SheetReadResult::Done && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
        // Once the sink has stopped, what the parser makes of the rest of the
        // chunk is no longer the table's concern.
        const size_t parsed = csv_parse(&parser, chunk, n, OnField, OnRowEnd, &state);
        if (state.stopped) {
            result = state.failed ? SheetReadResult::Failed : SheetReadResult::Stopped;
        } else if (parsed != n) {
            ReportParseFailure(csv_error(&parser), state.row.number + 1);
            result = SheetReadResult::Failed;
        }
    }
    if (state.passedOver) {
        csv_free(&parser);
        return SheetReadResult::Done;
    }
    // Without the strict mode (which refuses a quote inside an unquoted
    // field, as in 12" pipe) libcsv closes an open quoted field at the end
    // of the input; its public state tells that one is open: a quoted field
    // begun (state 2, FIELD_BEGUN) and no closing quote seen.
    if (result == SheetReadResult::Done && parser.quoted && parser.pstate == 2) {
        ReportParseFailure(CSV_EPARSE, state.row.number + 1);
        result = SheetReadResult::Failed;
    }
    if (result == SheetReadResult::Done) csv_fini(&parser, OnField, OnRowEnd, &state);
    if (result == SheetReadResult::Done && state.stopped && !state.passedOver) result = SheetReadResult::Stopped;
    csv_free(&parser);
    return result;
}
