/*
 * Keeps the chosen price tag template as a line of print.cfg in the work directory. Saving reads
 * the lines back, drops those for the template, puts the new one first and writes the result
 * through AtomicFile.
 */
#include "convert/print_settings.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "textio/regular_file.h"
#include "textio/safe_write.h"
#include "textio/work_directory.h"

namespace {

constexpr char TemplateKey[] = "template=";

std::string SettingsPath() { return InWorkDirectory("print.cfg"); }

// The file's lines without their line ends; none when there is no file.
std::vector<std::string> SettingLines() {
    std::vector<std::string> lines;
    std::FILE* in = OpenRegularFile(SettingsPath().c_str());
    if (!in) return lines;
    char line[256];
    while (std::fgets(line, sizeof line, in)) {
        // Cuts at the first CR or LF, so files with either line end read alike.
        line[std::strcspn(line, "\r\n")] = '\0';
        lines.emplace_back(line);
    }
    std::fclose(in);
    return lines;
}

// Searching backwards from position 0 can match only at the very start of the line.
bool IsTemplateLine(const std::string& line) { return line.rfind(TemplateKey, 0) == 0; }

}  // namespace

const tk::TagTemplate& RememberedTagTemplate() {
    // A line with an unknown template name is passed over, and a later one may still decide.
    for (const std::string& line : SettingLines())
        if (IsTemplateLine(line))
            if (const tk::TagTemplate* found = tk::FindTagTemplate(line.c_str() + std::strlen(TemplateKey)))
                return *found;
    return tk::DefaultTagTemplate();
}

bool RememberTagTemplate(const tk::TagTemplate& layout) {
    std::vector<std::string> lines = SettingLines();
    std::erase_if(lines, IsTemplateLine);
    lines.insert(lines.begin(), std::string(TemplateKey) + layout.name);
    AtomicFile out;
    if (!out.Begin(SettingsPath().c_str())) return false;
    for (const std::string& line : lines) std::fprintf(out.Stream(), "%s\r\n", line.c_str());
    // The old file is replaced only after Finish has succeeded.
    return out.Finish() && out.Replace();
}
