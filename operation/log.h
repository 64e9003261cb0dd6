#pragma once
// The operation log (memo and trace file), pacing, user notification and the
// abort flag. Texts are Windows-1251.

#include <cstdint>
#include <cstdio>
#include <functional>

namespace tk { struct Control; }

// The trace file and the abort flag of a run: part of the program's session,
// in force for the log and the file loops while it is bound (UseOperationLog).
struct OperationLog {
    OperationLog() = default;
    ~OperationLog();  // closes the trace file still open
    OperationLog(const OperationLog&) = delete;
    OperationLog& operator=(const OperationLog&) = delete;

    // Closes the trace file, if one is open.
    void CloseTrace();

    std::FILE* trace = nullptr;   // log/bd.log, or nullptr
    bool abortRequested = false;  // the running file loop ends at its next step
};

// Binds the log the lines and the file loops use: the session's while its
// main window lives; nullptr binds a detached one without trace file.
void UseOperationLog(OperationLog* log);

// Whether the operator asked the running loop to end; the request is taken,
// so the next loop runs.
bool TakeAbortRequest();

// The memo the log lines go to: the main window's while it exists (set at its
// creation, cleared at its release), otherwise a detached one.
void SetLogMemo(tk::Control* memo);

// Adds the text as one memo line and, when the trace file is open, writes it
// there followed by CR LF and flushes it; then PaceAndPump(0) (within a
// LogBlocks, once per block).
void LogLine(const char* text);

// While a LogBlocks lives, LogLine pumps events once per `linesPerPump`
// lines instead of after each one, and once more at its end for the lines
// since the last pump: a loop that logs a line for nearly every record
// (the comparison's change lines) would otherwise spend a pump's
// millisecond on each. The lines still reach the memo and the trace file one
// by one, in their order.
class LogBlocks {
public:
    explicit LogBlocks(uint32_t linesPerPump);
    ~LogBlocks();
    LogBlocks(const LogBlocks&) = delete;
    LogBlocks& operator=(const LogBlocks&) = delete;

private:
    uint32_t previousLinesPerPump_;
};

// LogLine of a printf-formatted text (at most 511 characters are kept).
void LogLinef(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where the lines of a step go when its caller shows them another way (as
// findings, on standard output, nowhere); empty: the log.
using LineSink = std::function<void(const char* text)>;

// Gives the text to `say`, or logs it when `say` is empty.
void SayLine(const LineSink& say, const char* text);
// SayLine of a printf-formatted text (at most 511 characters are kept).
void SayLinef(const LineSink& say, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Pumps events, then keeps waiting for events and handling them until more
// than `ms` milliseconds of the tick counter have passed, or at once when
// the counter wraps around. Events are pumped at least twice.
void PaceAndPump(uint32_t ms);

// Logs the message with its carriage returns turned into blanks (the first
// 250 characters), then shows it unchanged in a modal message.
void NotifyUser(const char* message);

// Logs "Операция не выполнена", the end of an operation that failed.
void LogOperationNotDone();
