/*
 * Paces, reports and limits a file loop through separate counters; either step returns false when
 * the loop must stop.
 */
#include "operation/record_loop.h"

#include "operation/log.h"
#include "operation/read_progress.h"

// Reads the position of `source` on leaving the loop, so the file must still be open then.
RecordLoopSteps::~RecordLoopSteps() { ShowReadProgress(source); }

bool RecordLoopSteps::BeforeLine(uint32_t lineNumber) {
    if (++pace > PaceBound(variant)) {
        ShowReadProgress(source);
        PaceAndPump(0);
        pace = 0;
    }
    if (++progress >= 1000) {
        char text[48];
        std::snprintf(text, sizeof text, variant == LoopVariant::Loading ? "Считана запись %u" : "Обработана запись %u",
                      static_cast<unsigned>(lineNumber));
        if (progressToLog)
            SayLine(say, text);
        else if (progressSink)
            progressSink(text);
        progress = 0;
    }
    // Polled after the pump, so a request raised by an event handled there stops the loop before
    // this line is read.
    if (TakeAbortRequest()) {
        SayLine(say, OperatorAbortText);
        SayLinef(say, "Запись %u", static_cast<unsigned>(lineNumber));
        return false;
    }
    return true;
}

bool RecordLoopSteps::AfterLine(const LineSink& limitLines) {
    // The 59999th line passes; the 60000th fails although it was handled.
    if (++lines < MaxFileLines) return true;
    SayLine(limitLines, "Ошибка");
    SayLine(limitLines, limitText ? limitText : "Превышена длина файла");
    return false;
}
