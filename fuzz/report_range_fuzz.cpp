// ParseReportRange over arbitrary texts typed into the key field.
#include "editor/text_report.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzBackend();
    const std::vector<char> text = TerminatedCopy(data, size);
    ReportRange range{0, 0};
    if (!ParseReportRange(text.data(), range)) return 0;
    FUZZ_EXPECT(range.first >= 1 && range.first <= range.last);
    return 0;
}
