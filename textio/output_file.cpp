#include "textio/output_file.h"

#include <cstring>
#include <string>

#include "app/operation_log.h"
#include "textio/line_io.h"

// Shows the write failure once per file.
static void ReportWriteFailure(OutputFile& out) {
    if (out.failed) return;
    out.failed = true;
    NotifyUser((std::string("Не могу записать файл \r(") + out.path + ")").c_str());
}

bool WriteOutputLine(OutputFile& out, const char* text) {
    if (out.failed) return false;
    if (WriteTextLine(out.file, text)) return true;
    ReportWriteFailure(out);
    return false;
}

bool CloseOutput(OutputFile& out) {
    if (!out.file) return !out.failed;
    // The buffered tail reaches the file only now, so its failure counts too.
    const bool written = std::fflush(out.file) == 0 && std::ferror(out.file) == 0;
    const bool closed = CloseFile(out.file);
    if (written && closed) return !out.failed;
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
