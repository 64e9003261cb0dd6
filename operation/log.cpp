#include "operation/log.h"

#include <cstdarg>
#include <cstring>

#include "toolkit/services.h"

OperationLog::~OperationLog() { CloseTrace(); }

void OperationLog::CloseTrace() {
    if (trace) std::fclose(trace);
    trace = nullptr;
}

// The log in force when no session's is bound (the command forms, the tests
// that run the logic without a main window): no trace file.
static OperationLog detachedLog;
static OperationLog* boundLog = &detachedLog;

void UseOperationLog(OperationLog* log) { boundLog = log ? log : &detachedLog; }

bool TakeAbortRequest() {
    if (!boundLog->abortRequested) return false;
    boundLog->abortRequested = false;
    return true;
}

// The memo that log lines go to before the main window exists (and in tests
// that run the logic without one).
static tk::Control detachedMemo = [] {
    tk::Control memo;
    memo.kind = tk::Kind::Memo;
    memo.name = "Memo1";
    return memo;
}();
static tk::Control* logMemo = &detachedMemo;

void SetLogMemo(tk::Control* memo) { logMemo = memo ? memo : &detachedMemo; }

// The lines logged between two pumps (1 but inside a LogBlocks), and those
// logged since the last pump.
static uint32_t linesPerPump = 1;
static uint32_t linesSincePump = 0;

LogBlocks::LogBlocks(uint32_t perPump) : previousLinesPerPump_(linesPerPump) {
    linesPerPump = perPump > 0 ? perPump : 1;
    linesSincePump = 0;
}

LogBlocks::~LogBlocks() {
    linesPerPump = previousLinesPerPump_;
    if (linesSincePump == 0) return;
    linesSincePump = 0;
    PaceAndPump(0);
}

void LogLine(const char* text) {
    tk::AddLine(*logMemo, text);
    // Each line reaches the file as it is logged, so a crash loses none.
    if (std::FILE* trace = boundLog->trace) {
        std::fprintf(trace, "%s\r\n", text);
        std::fflush(trace);
    }
    if (++linesSincePump < linesPerPump) return;
    linesSincePump = 0;
    PaceAndPump(0);
}

void LogLinef(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    LogLine(line);
}

void SayLine(const LineSink& say, const char* text) {
    if (say)
        say(text);
    else
        LogLine(text);
}

void SayLinef(const LineSink& say, const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    SayLine(say, line);
}

// After the first pump each further one waits for events with the time that
// is left, so a pause costs no processor time.
void PaceAndPump(uint32_t ms) {
    tk::PaceBegins();
    tk::PumpEvents();
    const uint32_t start = tk::GetTickCount();
    uint32_t now = start;
    for (;;) {
        tk::WaitForEvents(ms - (now - start) + 1);
        now = tk::GetTickCount();
        if (now < start || now - start > ms) return;
    }
}

void NotifyUser(const char* message) {
    char copy[258];
    std::snprintf(copy, sizeof copy, "%s", message);
    for (size_t i = 0; i < 250 && copy[i] != '\0'; ++i)
        if (copy[i] == '\r') copy[i] = ' ';
    LogLine(copy);
    tk::ShowModalMessage(message);
}

void LogOperationNotDone() { LogLine("Операция не выполнена"); }
