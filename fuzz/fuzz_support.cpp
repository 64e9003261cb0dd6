#include "fuzz_support.h"

#include <cstdio>
#include <cstring>

#include "app/form1.h"

TestBackend& FuzzBackend() {
    // Both live for the whole run. The main window takes the log lines into
    // its memo, which is emptied here like the back-end's records.
    static TestBackend* backend = new TestBackend();
    static bool started = (CreateMainWindow(), true);
    (void)started;
    Form1->Memo1.lines.clear();
    backend->answers.clear();
    backend->dialogPaths.clear();
    backend->messages.clear();
    backend->questions.clear();
    backend->dialogs.clear();
    backend->memo.clear();
    return *backend;
}

std::vector<char> TerminatedCopy(const uint8_t* data, size_t size, size_t minimum) {
    std::vector<char> text(size + 1 > minimum ? size + 1 : minimum, '\0');
    if (size) std::memcpy(text.data(), data, size);
    return text;
}

void FuzzContractBroken(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: contract broken: %s\n", file, line, condition);
    std::abort();
}
