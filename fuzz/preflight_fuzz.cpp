// The check before loading over arbitrary file contents, with its contracts:
// findings in record order (the file's own after them), repeats pointing
// back to an earlier record, the tally's error and warning counts those of
// the findings; and the rules of one record over an arbitrary line in a
// buffer of exactly its size.
#include <cstdio>

#include "checks/preflight_check.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzBackend();
    std::FILE* file = std::tmpfile();
    if (!file) return 0;
    if (std::fwrite(data, 1, size, file) != size || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return 0;
    }
    uint32_t lastRecord = 0, errors = 0, warnings = 0;
    PreflightRun run;
    const PreflightEnd end = RunPreflight(file, run, [&](const Finding& f) {
        // Record 0 is the file as a whole: only a file without records has
        // such a finding.
        if (f.record == 0)
            FUZZ_EXPECT(run.Totals().records == 0);
        else
            FUZZ_EXPECT(f.record >= lastRecord);
        FUZZ_EXPECT(f.message != nullptr);
        const bool repeat = f.rule == FindingRule::CodeRepeat || f.rule == FindingRule::BarcodeRepeat ||
                            f.rule == FindingRule::DeletedCode || f.rule == FindingRule::DeletedBarcode;
        FUZZ_EXPECT(repeat ? f.first >= 1 && f.first < f.record : f.first == 0);
        if (f.record != 0) lastRecord = f.record;
        errors += f.severity == FindingSeverity::Error;
        warnings += f.severity == FindingSeverity::Warning;
    });
    std::fclose(file);
    const PreflightTally& t = run.Totals();
    FUZZ_EXPECT(t.errors == errors && t.warnings == warnings);
    FUZZ_EXPECT(t.active + t.deleted <= t.records);
    FUZZ_EXPECT(t.inStore + t.shortCodes + t.noBarcode <= t.active);
    FUZZ_EXPECT(end == PreflightEnd::Complete || t.errors > 0);

    const std::vector<char> line = TerminatedCopy(data, size);
    PreflightRun().Record(line.data(), 1, [](const Finding&) {});
    return 0;
}
