#include "app/user_directory.h"

#include <cstdio>
#include <cstdlib>

#include "productdb/sample_database.h"
#include "textio/cp1251.h"
#include "textio/os_files.h"
#include "textio/safe_write.h"
#include "textio/system_directories.h"

namespace {

// The sample's name, "пример.tov", as the file system spells it (UTF-8).
constexpr char SampleName[] = "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80.tov";

// `dir`/`name` (`dir` as the system spells it), or the existing directory
// whose name matches `name` without regard to letter case: the program's own
// match (JoinDirNoCase), so that the first start prepares the directories it
// then uses.
std::string SubdirectoryPath(const std::string& dir, const char* name) {
    std::string programDir;
    if (!Utf8ToCp1251(dir, programDir)) return dir + "/" + name;
    return Cp1251ToUtf8(JoinDirNoCase(programDir, name));
}

// A new, empty file at the path, whole or not at all; false when it could
// not be made. `write` fills it.
template <typename Write>
bool WriteWhole(const std::string& path, Write write) {
    std::string name;  // the program's own spelling of the path
    AtomicFile out;
    return Utf8ToCp1251(path, name) && out.Begin(name.c_str()) && write(out.Stream()) && out.Finish() &&
           out.Replace();
}

// The sample goes into bd_tovar until it has been there once: the mark
// written after it tells a sample the user removed from one a killed first
// start never finished (which leaves at most its temporary file). A file of
// the sample's name is never replaced.
void OfferSample(const std::string& dir) {
    const std::string mark = dir + "/.sample-done";
    if (EntryExists(mark)) return;
    const std::string sample = SubdirectoryPath(dir, "bd_tovar") + "/" + SampleName;
    if (!EntryExists(sample) && !WriteWhole(sample, WriteSampleDatabase)) return;
    WriteWhole(mark, [](std::FILE*) { return true; });
}

}  // namespace

std::string UserDirectory() {
    // XDG: a relative XDG_DATA_HOME is invalid and ignored.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::string(data) + "/bdtovar";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/bdtovar";
    return "";
}

bool PrepareUserDirectory(const std::string& dir, std::string& error) {
    bool created = false;
    if (!MakeDirectories(dir, created, error)) return false;
    for (const char* name : {"log", "bd_tovar", "report"})
        if (!MakeDirectories(SubdirectoryPath(dir, name), created, error)) return false;
    OfferSample(dir);
    return true;
}
