#pragma once
// The per-line protocol every file loop follows: pacing, progress lines, the
// abort poll and the 60000-line limit. One RecordLoopSteps per loop run.
//
//   RecordLoopSteps loop(LoopVariant::Processing, file);
//   for (;;) {
//       if (!loop.BeforeLine(lineNumber)) return OpFailed;  // aborted, logged
//       ReadLineResult r = ReadTextLine(file, bound, buffer);
//       ... handle the line; on a bad read: LineErrorReport(lineNumber, r); return OpFailed;
//       if (!loop.AfterLine()) return OpFailed;             // 60000 lines, logged
//   }

#include <cstdint>
#include <cstdio>
#include <functional>

#include "operation/log.h"

enum class LoopVariant {
    Loading,     // pacing bound 5000, progress "Считана запись %u"
    Processing,  // pacing bound 500, progress "Обработана запись %u"
};

inline constexpr uint32_t MaxFileLines = 60000;

// The first line of a loop the operator aborted.
inline constexpr char OperatorAbortText[] = "Прервано оператором";

struct RecordLoopSteps {
    // The pace counter starts at its bound, so that events are pumped before
    // the first line and then before every (bound + 1)-th: lines 1, 502, 1003
    // or 1, 5002, 10003.
    // `source`, when given, is the file the loop reads: the progress bar
    // shows its share read at each pacing point and when the loop ends.
    explicit RecordLoopSteps(LoopVariant variant, std::FILE* source = nullptr)
        : variant(variant), source(source), pace(PaceBound(variant)) {}
    ~RecordLoopSteps();
    RecordLoopSteps(const RecordLoopSteps&) = delete;
    RecordLoopSteps& operator=(const RecordLoopSteps&) = delete;

    static uint16_t PaceBound(LoopVariant v) { return v == LoopVariant::Loading ? 5000 : 500; }

    // Steps before reading the line numbered `lineNumber` (from 1): pace,
    // progress line, abort poll. False when the loop must end as failed
    // because the operator aborted ("Прервано оператором", "Запись %u").
    bool BeforeLine(uint32_t lineNumber);

    // Counts a handled line. False when 60000 lines have now been handled
    // ("Ошибка", "Превышена длина файла", said as the loop's other lines);
    // the loop then ends as failed.
    bool AfterLine() { return AfterLine(say); }
    // The same with the two lines of the limit given to `limitLines` (a check
    // that makes them a finding).
    bool AfterLine(const LineSink& limitLines);

    LoopVariant variant;
    std::FILE* source;
    // The second line of the length-limit failure when not the usual
    // "Превышена длина файла": the merge of the five partial files has its own.
    const char* limitText = nullptr;
    // Where the progress lines go when not to the log: a loop whose lines the
    // user reads as they come (findings) keeps them out of the memo; empty
    // drops them (the progress bar still moves).
    bool progressToLog = true;
    std::function<void(const char* text)> progressSink;
    // Where the loop's lines (the abort, the limit, the progress when
    // progressToLog) go when not to the log: a step run quietly.
    LineSink say;
    uint16_t pace;
    uint16_t progress = 0;
    uint32_t lines = 0;
};
