#include "checks/preflight_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "checks/barcode_check_digit.h"
#include "checks/key_repeats.h"
#include "checks/record_check.h"
#include "operation/log.h"
#include "productdb/field_values.h"
#include "productdb/record_layout.h"
#include "textio/digits.h"

namespace {

// A finding's text put together piece by piece in a fixed buffer. A large
// file gives tens of thousands of findings, where snprintf cost the check
// more than all its rules.
class MessageText {
public:
    template <size_t N>
    MessageText& Append(const char (&text)[N]) {
        return Append(text, N - 1);
    }
    MessageText& Append(const char* bytes, size_t count) {
        count = std::min(count, static_cast<size_t>(text_ + sizeof text_ - 1 - end_));
        std::memcpy(end_, bytes, count);
        end_ += count;
        return *this;
    }
    MessageText& Append(uint32_t value) {
        char digits[10];
        char* first = digits + sizeof digits;
        do *--first = static_cast<char>('0' + value % 10);
        while ((value /= 10) != 0);
        return Append(first, static_cast<size_t>(digits + sizeof digits - first));
    }
    const char* Text() {
        *end_ = '\0';
        return text_;
    }

private:
    char text_[128];
    char* end_ = text_;
};

// Whether the field is all there and all digits. A shorter line ends before
// it: its text is not looked at past the terminator.
bool WholeDigitField(const char* text, FieldSpan span) {
    const std::string_view field = FieldWithin(text, span);
    return field.size() == span.width && AllDigits(field);
}

void CountFinding(PreflightTally& tally, const Finding& finding) {
    if (finding.severity == FindingSeverity::Error) ++tally.errors;
    if (finding.severity == FindingSeverity::Warning) ++tally.warnings;
}

// One record fed to the rules: the run's tally and key tables, where its
// findings go, and its number.
struct Feed {
    PreflightTally& tally;
    KeyRepeats& keys;
    const FindingSink& sink;
    uint32_t record;

    // Hands one finding to the sink and counts it.
    void Report(FindingRule rule, FindingSeverity severity, const char* message, uint32_t first = 0) {
        const Finding finding{record, rule, severity, message, first};
        CountFinding(tally, finding);
        sink(finding);
    }
};

// The record check's fault lines for the record, in its order (without the
// note of a record marked deleted, which is no fault).
void ReportStructureFaults(const char* line, Feed& feed) {
    CommonRecordFaultCheck(line, feed.record, RecordCheckVariant::Position, [&](const char* text, FaultKind) {
        feed.Report(FindingRule::Structure, FindingSeverity::Error, text);
    });
}

// The earlier record one key of a record meets: an active record's key that
// an earlier active record has repeats it (an error); a key an active and a
// deleted record share is a warning at the later of the two, since an update
// from a spreadsheet or a lookup could take the one for the other.
struct KeyMatch {
    uint32_t repeats = 0;  // the first active record with the key
    uint32_t shares = 0;   // the first record of the other kind with the key
};

KeyMatch MatchKey(KeyRepeats& keys, RepeatKey active, RepeatKey deleted, const char* key, bool isDeleted,
                  uint32_t record) {
    KeyMatch match;
    if (isDeleted) {
        keys.Note(deleted, key, record);
        match.shares = keys.Find(active, key);
    } else if (!(match.repeats = keys.Note(active, key, record))) {
        match.shares = keys.Find(deleted, key);
    }
    return match;
}

// Reports the match with the message begun for it, the record number to
// come: a repeat as an error, a shared key as a warning.
void ReportMatch(Feed& feed, const KeyMatch& m, FindingRule repeat, FindingRule shared, MessageText& message) {
    if (m.repeats)
        feed.Report(repeat, FindingSeverity::Error, message.Append(m.repeats).Text(), m.repeats);
    else if (m.shares)
        feed.Report(shared, FindingSeverity::Warning, message.Append(m.shares).Text(), m.shares);
}

// A code, then a barcode, that an earlier record of the run already has.
// Only records with status '7' or '0' and keys of digits take part, as in
// the duplicate checks; a barcode of zeros is no barcode and repeats nothing.
// The keys are digits only here, so they are shown whole.
void ReportRepeats(const char* line, Feed& feed) {
    const uint32_t record = feed.record;
    if (line[0] != StatusValid && line[0] != StatusDeleted) return;
    const bool deleted = line[0] == StatusDeleted;
    if (WholeDigitField(line, CodeField)) {
        const char* code = line + CodeField.offset;
        const unsigned width = CodeField.width;
        const KeyMatch m = MatchKey(feed.keys, RepeatKey::Code, RepeatKey::DeletedCode, code, deleted, record);
        // A key that meets no earlier record puts no message together.
        if (m.repeats || m.shares) {
            MessageText message;
            if (m.repeats)
                message.Append("Запись ").Append(record).Append(". Код ").Append(code, width)
                    .Append(" повторяет запись ");
            else if (deleted)
                message.Append("Запись ").Append(record).Append(". Код ").Append(code, width)
                    .Append(" есть у действующей записи ");
            else
                message.Append("Запись ").Append(record).Append(". Код ").Append(code, width)
                    .Append(" есть у удаленной записи ");
            ReportMatch(feed, m, FindingRule::CodeRepeat, FindingRule::DeletedCode, message);
        }
    }
    const char* barcode = line + BarcodeField.offset;
    if (WholeDigitField(line, BarcodeField) && ClassifyBarcode(barcode) != BarcodeKind::None) {
        const unsigned width = BarcodeField.width;
        const KeyMatch m =
            MatchKey(feed.keys, RepeatKey::Barcode, RepeatKey::DeletedBarcode, barcode, deleted, record);
        // A key that meets no earlier record puts no message together.
        if (m.repeats || m.shares) {
            MessageText message;
            if (m.repeats)
                message.Append("Запись ").Append(record).Append(". Штрих-код ").Append(barcode, width)
                    .Append(" повторяет запись ");
            else if (deleted)
                message.Append("Запись ").Append(record).Append(". Штрих-код ").Append(barcode, width)
                    .Append(" есть у действующей записи ");
            else
                message.Append("Запись ").Append(record).Append(". Штрих-код ").Append(barcode, width)
                    .Append(" есть у удаленной записи ");
            ReportMatch(feed, m, FindingRule::BarcodeRepeat, FindingRule::DeletedBarcode, message);
        }
    }
}

// Counts the barcode's kind and warns of a wrong check digit. A barcode with
// other characters than digits is a structure fault and is not looked at.
void ReportBarcode(const char* line, Feed& feed) {
    if (!WholeDigitField(line, BarcodeField)) return;
    const char* barcode = line + BarcodeField.offset;
    const BarcodeKind kind = ClassifyBarcode(barcode);
    if (kind == BarcodeKind::None) ++feed.tally.noBarcode;
    if (kind == BarcodeKind::Short) ++feed.tally.shortCodes;
    if (kind == BarcodeKind::InStore) ++feed.tally.inStore;
    if (kind != BarcodeKind::Checked && kind != BarcodeKind::InStore) return;
    const char expected = ExpectedCheckDigit(barcode);
    if (barcode[BarcodeField.width - 1] == expected) return;
    unsigned zeros = 0;
    while (barcode[zeros] == '0') ++zeros;
    MessageText message;
    message.Append("Запись ").Append(feed.record).Append(". Неверная контрольная цифра штрих-кода ")
        .Append(barcode + zeros, BarcodeField.width - zeros).Append(", должна быть ").Append(&expected, 1);
    feed.Report(FindingRule::CheckDigit, FindingSeverity::Warning, message.Text());
}

// Characters past the end of a short line count as blanks of the name.
bool NameIsBlank(const char* line) {
    const size_t length = strnlen(line, RecordLength);
    for (unsigned k = NameField.offset; k < NameField.offset + NameField.width && k < length; ++k)
        if (line[k] != ' ') return false;
    return true;
}

bool PriceIsZero(const char* line) {
    if (strnlen(line, RecordLength) < PriceField.offset + PriceField.width) return false;
    for (unsigned k = PriceField.offset; k < PriceField.offset + PriceField.width; ++k)
        if (line[k] != '0') return false;
    return true;
}

// The warnings of a record not marked deleted, in their order.
void ReportWarnings(const char* line, Feed& feed) {
    ReportBarcode(line, feed);
    if (PriceIsZero(line)) {
        MessageText message;
        message.Append("Запись ").Append(feed.record).Append(". Нулевая цена");
        feed.Report(FindingRule::ZeroPrice, FindingSeverity::Warning, message.Text());
    }
    if (NameIsBlank(line)) {
        MessageText message;
        message.Append("Запись ").Append(feed.record).Append(". Пустое наименование");
        feed.Report(FindingRule::BlankName, FindingSeverity::Warning, message.Text());
    }
}

}  // namespace

void PreflightRun::Count(const Finding& finding) { CountFinding(tally_, finding); }

void PreflightRun::Record(const char* line, uint32_t recordNumber, const FindingSink& sink) {
    Feed feed{tally_, keys_, sink, recordNumber};
    if (IsClearCommand(line)) {
        feed.Report(FindingRule::ClearCommand, FindingSeverity::Note, ClearCommandNote);
        return;
    }
    const bool deleted = line[0] == StatusDeleted;
    ++tally_.records;
    ++(deleted ? tally_.deleted : tally_.active);
    ReportStructureFaults(line, feed);
    ReportRepeats(line, feed);
    if (!deleted) ReportWarnings(line, feed);
}

void WritePreflightSummary(const PreflightTally& t, const SummaryLineSink& sink) {
    char line[128];
    std::snprintf(line, sizeof line, "Записей: %u, действующих: %u, удаленных: %u", static_cast<unsigned>(t.records),
                  static_cast<unsigned>(t.active), static_cast<unsigned>(t.deleted));
    sink(line);
    std::snprintf(line, sizeof line, "Штрих-кодов: внутренних %u, коротких %u, без штрих-кода %u",
                  static_cast<unsigned>(t.inStore), static_cast<unsigned>(t.shortCodes),
                  static_cast<unsigned>(t.noBarcode));
    sink(line);
    std::snprintf(line, sizeof line, "Ошибок: %u, предупреждений: %u", static_cast<unsigned>(t.errors),
                  static_cast<unsigned>(t.warnings));
    sink(line);
    sink(ReadyForLoading(t) ? "Файл готов к загрузке в ЮРМ" : "Файл не готов к загрузке в ЮРМ");
}

const char* FindingRuleName(FindingRule rule) {
    switch (rule) {
        case FindingRule::Structure: return "structure";
        case FindingRule::CodeRepeat: return "code-repeat";
        case FindingRule::BarcodeRepeat: return "barcode-repeat";
        case FindingRule::DeletedCode: return "deleted-code";
        case FindingRule::DeletedBarcode: return "deleted-barcode";
        case FindingRule::CheckDigit: return "check-digit";
        case FindingRule::ZeroPrice: return "zero-price";
        case FindingRule::BlankName: return "blank-name";
        case FindingRule::ClearCommand: return "clear-command";
        case FindingRule::FileStructure: return "file";
    }
    return "";
}

const char* FindingSeverityName(FindingSeverity severity) {
    switch (severity) {
        case FindingSeverity::Error: return "error";
        case FindingSeverity::Warning: return "warning";
        case FindingSeverity::Note: return "note";
    }
    return "";
}
