#include "checks/preflight_check.h"

#include "operation/log.h"
#include "operation/record_loop.h"
#include "productdb/file_history.h"
#include "productdb/record_file.h"
#include "productdb/record_layout.h"
#include "textio/file_choice.h"
#include "textio/line_io.h"

PreflightEnd RunPreflight(std::FILE* file, PreflightRun& run, const FindingSink& sink,
                          const std::function<void(const char* text)>& progress) {
    RecordLoopSteps loop(LoopVariant::Processing, file);
    loop.progressToLog = false;
    loop.progressSink = progress;
    // The lines that end a run (a line that cannot be read, the length limit,
    // no record at all): each an error of the file's structure at `endsAt`.
    uint32_t endsAt = 1;
    const LineSink ending = [&](const char* text) {
        const Finding finding{endsAt, FindingRule::FileStructure, FindingSeverity::Error, text, 0};
        run.Count(finding);
        sink(finding);
    };
    char line[RecordReadBound + 1];
    for (uint32_t lineNumber = 1;; ++lineNumber) {
        if (!loop.BeforeLine(lineNumber)) return PreflightEnd::Stopped;
        const ReadLineResult result = ReadTextLine(file, RecordReadBound, line);
        if (result == ReadLineResult::EndOfFile) {
            // An empty file, or the clear command alone, would empty the
            // device: it is no database to load.
            if (run.Totals().records == 0) {
                endsAt = 0;  // the file as a whole
                ending("Файл не содержит записей");
            }
            return PreflightEnd::Complete;
        }
        endsAt = lineNumber;
        if (result != ReadLineResult::Ok) {
            LineErrorReport(lineNumber, result, nullptr, ending);
            return PreflightEnd::Stopped;
        }
        run.Record(line, lineNumber, sink);
        if (!loop.AfterLine(ending)) return PreflightEnd::Stopped;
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
