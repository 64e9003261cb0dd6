#include "checks/preflight_check.h"

#include <string>
#include <vector>

#include "operation/log.h"
#include "operation/record_loop.h"
#include "productdb/file_history.h"
#include "productdb/record_file.h"
#include "productdb/record_layout.h"
#include "textio/file_choice.h"
#include "textio/line_io.h"

// Runs `report` (which logs the lines that end a run) and gives each line it
// logged to the sink as an error of the file's structure at `lineNumber`.
template <typename Report>
static void ReportEnding(uint32_t lineNumber, PreflightRun& run, const FindingSink& sink, Report report) {
    std::vector<std::string> lines;
    {
        LogCapture capture([&lines](const char* text) { lines.emplace_back(text); });
        report();
    }
    for (const std::string& text : lines) {
        const Finding finding{lineNumber, FindingRule::FileStructure, FindingSeverity::Error, text.c_str(), 0};
        run.Count(finding);
        sink(finding);
    }
}

PreflightEnd RunPreflight(std::FILE* file, PreflightRun& run, const FindingSink& sink,
                          const std::function<void(const char* text)>& progress) {
    RecordLoopSteps loop(LoopVariant::Processing, file);
    loop.progressToLog = false;
    loop.progressSink = progress;
    char line[RecordReadBound + 1];
    for (uint32_t lineNumber = 1;; ++lineNumber) {
        if (!loop.BeforeLine(lineNumber)) return PreflightEnd::Stopped;
        const ReadLineResult result = ReadTextLine(file, RecordReadBound, line);
        if (result == ReadLineResult::EndOfFile) {
            // An empty file, or the clear command alone, would empty the
            // device: it is no database to load.
            if (run.Totals().records == 0)
                ReportEnding(0, run, sink, [] { LogLine("Файл не содержит записей"); });
            return PreflightEnd::Complete;
        }
        if (result != ReadLineResult::Ok) {
            ReportEnding(lineNumber, run, sink, [&] { LineErrorReport(lineNumber, result); });
            return PreflightEnd::Stopped;
        }
        run.Record(line, lineNumber, sink);
        bool withinLimit = true;
        ReportEnding(lineNumber, run, sink, [&] { withinLimit = loop.AfterLine(); });
        if (!withinLimit) return PreflightEnd::Stopped;
    }
}

OpResult CheckBeforeLoading() {
    char path[PathBufferSize] = "";
    FileLock unused;  // only read: no lock is taken
    const FileHandle file = OpenChosenRecordFile(path, RecordUse::View, unused);
    if (!file) return OpFailed;
    const auto logFinding = [](const Finding& finding) { LogLine(finding.message); };
    PreflightRun run;
    if (RunPreflight(file.get(), run, logFinding) != PreflightEnd::Complete) return OpFailed;
    WritePreflightSummary(run.Totals(), LogLine);
    if (!ReadyForLoading(run.Totals())) return OpFailed;
    MarkContentsReady(path, fileno(file.get()));
    return OpSucceeded;
}
