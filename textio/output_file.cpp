#include "textio/output_file.h"

#include <cstring>
#include <string>

#include "operation/log.h"
#include "textio/line_io.h"

// Shows the write failure once per file.
static void ReportWriteFailure(OutputFile& out) {
    if (out.failed) return;
    out.failed = true;
    NotifyUser((std::string("Не могу записать файл \r(") + out.path + ")").c_str());
}

bool BeginOutput(OutputFile& out) {
    out.failed = false;
    if (out.atomic.Begin(out.path)) return true;
    ReportCannotCreate(out.path);
    out.failed = true;
    return false;
}

bool WriteOutputLine(OutputFile& out, const char* text) {
    if (out.failed || !out.atomic.Stream()) return false;
    if (WriteTextLine(out.atomic.Stream(), text)) return true;
    ReportWriteFailure(out);
    return false;
}

bool FinishOutput(OutputFile& out) {
    if (out.failed) return false;
    if (!out.atomic.Stream()) return true;  // finished before
    // The buffered tail reaches the file only now, so its failure counts too.
    if (out.atomic.Finish()) return true;
    ReportWriteFailure(out);
    return false;
}

bool CommitOutput(OutputFile& out) {
    if (out.committed) return true;
    if (!FinishOutput(out)) return false;
    if ((out.committed = out.atomic.Replace())) return true;
    ReportWriteFailure(out);
    return false;
}

bool JoinPathName(char* out, const char* dir, const char* name) {
    const size_t dirLength = std::strlen(dir), nameLength = std::strlen(name);
    out[0] = '\0';
    if (dirLength + nameLength >= PathBufferSize) return false;
    std::memcpy(out, dir, dirLength);
    std::memcpy(out + dirLength, name, nameLength + 1);
    return true;
}
