#pragma once
// The per-line rules of a common-file record line with their messages, and
// the same rules applied to the partial lines that carry those fields.
// Each check hands one message per fault to a sink (the structure check and
// the file loops log it) and gives true when it found at least one; the
// caller sets its own error mark from that.

#include <cstdint>
#include <functional>

// What a fault is about.
enum class FaultKind { Character, Department, Tax, RepeatedTax };
// Takes each fault of a line, in the order of the rules: its message, exactly
// as the structure check logs it, and its kind.
using FaultSink = std::function<void(const char* text, FaultKind kind)>;
// The sink of the structure check and the file loops: logs the message.
void LogFault(const char* text, FaultKind kind);

enum class RecordCheckVariant {
    Position,  // "Запись %u, позиция %u. Недопустимый символ" per bad position
    Short,     // "Запись %u. Недопустимый символ" (the 'SPR' check and import)
};

// A record line (at most 78 characters are looked at; positions beyond the
// end of a shorter text count as non-digits). In this order: the status
// (position 1: '0' logs "Запись %u помечена как удаленная", no fault; '7'
// passes; anything else is a fault), the digits of positions 2-22 and 63-78,
// the department value (73-74, 0 to 16), each tax (75-78, '0' to '4'), and
// the duplicate-tax rule. `recordNumber` is the line number shown.
bool CommonRecordCheck(const char* line, uint32_t recordNumber, RecordCheckVariant variant);
// The same rules with the faults alone, handed to `sink`: a record marked
// deleted gives no note.
bool CommonRecordFaultCheck(const char* line, uint32_t recordNumber, RecordCheckVariant variant,
                            const FaultSink& sink);

// The text in front of every fault line of a partial line's check: none in
// the structure check, "Файл opt.tov. " and the like in the merge, whose line
// for a repeated tax in the second place has always named the file "OP".
struct FaultPrefix {
    const char* text = "";
    const char* repeatedSecondTax = nullptr;  // replaces `text` on that line when set
};

// Positions 1..width of a kod.tov or sh.tov line: each without a digit logs
// "Запись %u, позиция %u. Недопустимый символ" after `prefix`.
bool DigitLineCheck(const char* line, unsigned width, uint32_t recordNumber,
                    FaultPrefix prefix = {});

// An opt.tov line: positions 1-16 digits, then the department (11-12), the
// taxes (13-16) and the duplicate-tax rule, with the record line's messages
// (position variant, positions counted in the opt line) after `prefix`.
bool OptLineCheck(const char* line, uint32_t recordNumber, FaultPrefix prefix = {});

// The two messages the record rules share with the other record loops:
// "Запись %u, позиция %u. Недопустимый символ" (after `prefix`) and "Запись %u
// помечена как удаленная".
void LogInvalidCharacter(uint32_t recordNumber, unsigned position, const char* prefix = "");
void LogDeletedRecordNote(uint32_t recordNumber);
