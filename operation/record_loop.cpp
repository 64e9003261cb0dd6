#include "operation/record_loop.h"

#include "operation/log.h"
#include "operation/read_progress.h"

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
            LogLine(text);
        else if (progressSink)
            progressSink(text);
        progress = 0;
    }
    if (TakeAbortRequest()) {
        LogLine("Прервано оператором");
        LogLinef("Запись %u", static_cast<unsigned>(lineNumber));
        return false;
    }
    return true;
}

bool RecordLoopSteps::AfterLine() {
    if (++lines < MaxFileLines) return true;
    LogLine("Ошибка");
    LogLine(limitText ? limitText : "Превышена длина файла");
    return false;
}
