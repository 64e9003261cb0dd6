#include "checks/record_check.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "operation/log.h"
#include "productdb/partial_layout.h"
#include "productdb/field_values.h"
#include "productdb/record_layout.h"
#include "textio/digits.h"

namespace {

// The text of one line, looked at up to a limit. A position past the end of
// the text holds no character ('\0'), which no rule accepts as a digit.
struct LineView {
    const char* text;
    unsigned length;
    char At(unsigned offset) const { return offset < length ? text[offset] : '\0'; }
};

LineView View(const char* line, unsigned limit) {
    return {line, static_cast<unsigned>(strnlen(line, limit))};
}

// The same fields (price, department, taxes) stand at offset 62 of a record
// line and at offset 0 of an opt.tov line.
constexpr unsigned PriceBlockWidth = PriceField.width + DeptField.width + TaxesField.width;

// Formats one fault's message and hands it to the sink.
void Fault(const FaultSink& sink, FaultKind kind, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Fault(const FaultSink& sink, FaultKind kind, const char* format, ...) {
    char text[512];  // as long as a logged line may be
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    sink(text, kind);
}

}  // namespace

void LogFault(const char* text, FaultKind) { LogLine(text); }

void LogInvalidCharacter(uint32_t recordNumber, unsigned position, const char* prefix) {
    LogLinef("%sЗапись %u, позиция %u. Недопустимый символ", prefix, static_cast<unsigned>(recordNumber),
             position);
}

void LogDeletedRecordNote(uint32_t recordNumber) {
    LogLinef("Запись %u помечена как удаленная", static_cast<unsigned>(recordNumber));
}

static void BadCharacter(uint32_t recordNumber, unsigned position, RecordCheckVariant variant,
                         const FaultPrefix& prefix, const FaultSink& sink) {
    if (variant == RecordCheckVariant::Position)
        Fault(sink, FaultKind::Character, "%sЗапись %u, позиция %u. Недопустимый символ", prefix.text,
              static_cast<unsigned>(recordNumber), position);
    else
        Fault(sink, FaultKind::Character, "Запись %u. Недопустимый символ", static_cast<unsigned>(recordNumber));
}

// Status character: '0' is noted (no fault) when `noteDeleted`, '7'
// passes, anything else is a fault at position 1.
static bool CheckStatus(const LineView& line, uint32_t recordNumber, RecordCheckVariant variant,
                        bool noteDeleted, const FaultSink& sink) {
    const char status = line.At(StatusField.offset);
    if (status == StatusDeleted) {
        if (noteDeleted) LogDeletedRecordNote(recordNumber);
        return false;
    }
    if (status == StatusValid) return false;
    BadCharacter(recordNumber, StatusField.offset + 1, variant, {}, sink);
    return true;
}

// Every position of `span` without a digit is a fault of its own, in
// ascending order; positions are shown counted from 1.
static bool CheckDigits(const LineView& line, FieldSpan span, uint32_t recordNumber,
                        RecordCheckVariant variant, const FaultPrefix& prefix, const FaultSink& sink) {
    // The usual case, a span all there and all digits, in one pass without branches.
    if (span.offset + span.width <= line.length) {
        unsigned bad = 0;
        for (unsigned offset = span.offset; offset < span.offset + span.width; ++offset)
            bad |= static_cast<unsigned char>(line.text[offset] - '0') > 9 ? 1u : 0u;
        if (bad == 0) return false;
    }
    bool fault = false;
    for (unsigned offset = span.offset; offset < span.offset + span.width; ++offset) {
        if (IsDigit(line.At(offset))) continue;
        BadCharacter(recordNumber, offset + 1, variant, prefix, sink);
        fault = true;
    }
    return fault;
}

// The department's decimal value, read like a number from its two
// characters (so "1x" is 1 and a missing field 0), must be 0 to 16.
static bool CheckDepartment(const LineView& line, FieldSpan dept, uint32_t recordNumber,
                            const FaultPrefix& prefix, const FaultSink& sink) {
    const char digits[3] = {line.At(dept.offset), line.At(dept.offset + 1), '\0'};
    if (DepartmentAllowed(DepartmentValue(digits))) return false;
    Fault(sink, FaultKind::Department, "%sЗапись %u, Недопустимый номер отдела", prefix.text,
          static_cast<unsigned>(recordNumber));
    return true;
}

// Each tax place must hold '0' to '4'; then every non-zero tax that equals
// another place's is reported, once per such place (so a pair gives two
// lines). A place past the end of the line takes no part in the second rule.
static bool CheckTaxes(const LineView& line, FieldSpan taxes, uint32_t recordNumber,
                       const FaultPrefix& prefix, const FaultSink& sink) {
    bool fault = false;
    for (unsigned i = 0; i < taxes.width; ++i) {
        const char tax = line.At(taxes.offset + i);
        if (tax >= '0' && tax <= '4') continue;
        Fault(sink, FaultKind::Tax, "%sЗапись %u. Недопустимый налог", prefix.text, static_cast<unsigned>(recordNumber));
        fault = true;
    }
    char places[4];
    for (unsigned i = 0; i < 4; ++i) places[i] = line.At(taxes.offset + i);
    for (unsigned i = 0; i < 4; ++i) {
        if (!TaxRepeatedAt(places, i)) continue;
        const char* text = i == 1 && prefix.repeatedSecondTax ? prefix.repeatedSecondTax : prefix.text;
        Fault(sink, FaultKind::RepeatedTax, "%sЗапись %u. Дублирующиеся налоги", text,
              static_cast<unsigned>(recordNumber));
        fault = true;
    }
    return fault;
}

// Price, department and taxes beginning at `base`: their digits, then the
// department value, then the tax rules.
static bool CheckPriceBlock(const LineView& line, unsigned base, uint32_t recordNumber,
                            RecordCheckVariant variant, const FaultPrefix& prefix, const FaultSink& sink) {
    bool fault = CheckDigits(line, {base, PriceBlockWidth}, recordNumber, variant, prefix, sink);
    fault |= CheckDepartment(line, {base + OptDeptField.offset, OptDeptField.width}, recordNumber, prefix, sink);
    fault |= CheckTaxes(line, {base + OptTaxesField.offset, OptTaxesField.width}, recordNumber, prefix, sink);
    return fault;
}

static bool CheckRecordLine(const char* text, uint32_t recordNumber, RecordCheckVariant variant,
                            bool noteDeleted, const FaultSink& sink) {
    const LineView line = View(text, RecordLength);
    bool fault = CheckStatus(line, recordNumber, variant, noteDeleted, sink);
    // Barcode and code follow each other: positions 2 to 22.
    fault |= CheckDigits(line, {BarcodeField.offset, BarcodeField.width + CodeField.width},
                         recordNumber, variant, {}, sink);
    fault |= CheckPriceBlock(line, PriceField.offset, recordNumber, variant, {}, sink);
    return fault;
}

bool CommonRecordCheck(const char* text, uint32_t recordNumber, RecordCheckVariant variant) {
    return CheckRecordLine(text, recordNumber, variant, true, LogFault);
}

bool CommonRecordFaultCheck(const char* text, uint32_t recordNumber, RecordCheckVariant variant,
                            const FaultSink& sink) {
    return CheckRecordLine(text, recordNumber, variant, false, sink);
}

bool DigitLineCheck(const char* text, unsigned width, uint32_t recordNumber, FaultPrefix prefix) {
    return CheckDigits(View(text, width), {0, width}, recordNumber, RecordCheckVariant::Position, prefix,
                       LogFault);
}

bool OptLineCheck(const char* text, uint32_t recordNumber, FaultPrefix prefix) {
    return CheckPriceBlock(View(text, PriceBlockWidth), 0, recordNumber, RecordCheckVariant::Position,
                           prefix, LogFault);
}
