// The scenario parser of bdtovar-run over arbitrary text.
#include <string>
#include <string_view>

#include "backends/scripted/scenario.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The view has no terminator and may contain zero bytes, so only its length bounds the text.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    scenario::Scenario script;
    std::string error;
    if (scenario::Parse(text, script, error)) {
        for (const scenario::Action& action : script.actions) FUZZ_EXPECT(action.line >= 1);
    } else {
        // With position 0, rfind matches only at the start, so a refusal must begin with "line ".
        FUZZ_EXPECT(error.rfind("line ", 0) == 0);
    }
    return 0;
}
