#include "app/save_protocol.h"

#include <string>
#include <vector>

#include "textio/output_file.h"
#include "productdb/result_file.h"

void SaveProtocol(const tk::Control& memo) {
    // The lines the choice itself logs are not part of what was asked for.
    const std::vector<std::string> lines = memo.lines;
    OutputFile out;
    out.file = ChooseResultFile("txt", out.path);
    if (!out.file) return;
    for (const std::string& line : lines)
        if (!WriteOutputLine(out, line.c_str())) break;
    CloseOutput(out);
}
