#include "fuzz_support.h"

#include <cstdio>
#include <cstring>

#include "app/form1.h"
#include "app/startup.h"
#include "operation/log.h"

// Builds the main window with its start-up. Whatever work directory the
// start-up chose (/yrm_cfg.kxe on a machine that has one), the fuzz run
// writes no trace there and works in the current directory.
static bool StartMainWindow() {
    static Session session;
    CreateMainWindow(session);
    session.log.CloseTrace();
    session.workDirectory = ".";
    return true;
}

TestBackend& FuzzBackend() {
    // Both live for the whole run. The main window takes the log lines into
    // its memo, which is emptied here like the back-end's records.
    static TestBackend* backend = new TestBackend();
    static bool started = StartMainWindow();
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

bool WriteWhole(const char* path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}
