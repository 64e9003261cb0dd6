#include "app/save_protocol.h"

#include <string>
#include <vector>

#include "productdb/result_file.h"
#include "textio/output_file.h"

void SaveProtocol(const tk::Control& memo) {
    // The lines the choice itself logs are not part of what was asked for.
    const std::vector<std::string> lines = memo.lines;
    OutputFile out;
    if (!ChooseResultFile("txt", out.path, "Сохранить протокол") || !BeginOutput(out)) return;
    for (const std::string& line : lines)
        if (!WriteOutputLine(out, line.c_str())) return;
    CommitOutput(out);
}
