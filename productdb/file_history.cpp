#include "productdb/file_history.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "operation/log.h"
#include "productdb/history_config.h"
#include "textio/cp1251.h"
#include "textio/descriptor_io.h"
#include "textio/os_files.h"
#include "textio/output_file.h"
#include "textio/safe_folder.h"
#include "textio/safe_write.h"

int (*HistoryLink)(const char* existing, int folder, const char* name) = LinkIntoDirectory;

namespace {

constexpr char IndexName[] = "index.txt";
constexpr char VersionExtension[] = ".tov";

// The common file's native path, split into its directory and name.
struct NativeName {
    std::string path, directory, name;
};

bool SplitNative(const char* path, NativeName& native) {
    if (!SystemPath(path, native.path)) return false;
    native.directory = DirectoryOf(native.path);
    native.name = native.path.substr(native.path.rfind('/') + 1);
    return !native.name.empty();
}

// The open folder of one file's history and its index.
struct HistoryFolder {
    SafeFolder top, folder;
    std::vector<VersionLine> lines;

    // Opens the folder (making it with Create) and reads the index; with
    // Create the folder is also held until the end, as every change of it is.
    bool Open(const NativeName& file, SafeFolder::Mode mode) {
        static const std::string topName = Cp1251ToUtf8(".история");
        if (!top.Open(file.directory, topName, mode) || !folder.Open(top, file.name, mode) ||
            (mode == SafeFolder::Create && !folder.Lock()))
            return false;
        std::string text;
        folder.ReadWhole(IndexName, text);  // a missing index is an empty one
        lines = ParseIndex(text);
        return true;
    }
    bool SaveIndex() const { return folder.WriteWhole(IndexName, FormatIndex(lines)); }
    static std::string FileOf(const VersionLine& line) { return line.id + VersionExtension; }
};

bool ContentsReady(const std::vector<VersionLine>& lines, const std::string& sha256) {
    for (const VersionLine& line : lines)
        if (line.ready && line.sha256 == sha256) return true;
    return false;
}

// A name for a version kept now that no file in the folder has.
std::string FreeVersionId(const SafeFolder& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    std::string id = stamp;
    for (int suffix = 2; folder.Has(id + VersionExtension); ++suffix) {
        id = stamp;
        id += '_';
        id += std::to_string(suffix);
    }
    return id;
}

// A second name of the old file in the folder, or where the file system has
// no hard links a copy written whole. The folder is synced once, after the
// index that names the version has taken its place in it: that one sync
// makes both the new name and the index durable. (Should a power loss keep
// the index's line and not the name, the line names a missing file, which
// the list leaves out and the next pruning drops.)
bool PutVersion(const HistoryFolder& history, const NativeName& file, int old, const std::string& id) {
    const std::string name = id + VersionExtension;
    if (HistoryLink(file.path.c_str(), history.folder.Descriptor(), name.c_str()) == 0) return true;
    return errno != EEXIST && history.folder.CopyWhole(name, old);
}

// Drops the oldest versions past the limits, never the newest one marked
// ready, and those whose file has gone; the index is written before any
// file is removed.
bool Prune(HistoryFolder& history, const HistoryLimits& limits) {
    std::vector<int64_t> sizes;
    uint64_t total = 0;
    size_t versions = 0, newestReady = history.lines.size();
    for (size_t i = 0; i < history.lines.size(); ++i) {
        const VersionLine& line = history.lines[i];
        sizes.push_back(line.id == CurrentContentsId ? -1 : history.folder.SizeOf(HistoryFolder::FileOf(line)));
        if (sizes.back() < 0) continue;
        total += static_cast<uint64_t>(sizes.back());
        ++versions;
        if (line.ready) newestReady = i;
    }
    std::vector<VersionLine> kept;
    std::vector<std::string> removed;
    for (size_t i = 0; i < history.lines.size(); ++i) {
        const VersionLine& line = history.lines[i];
        const bool over = versions > limits.versions || total > limits.Bytes();
        if (line.id != CurrentContentsId && (sizes[i] < 0 || (over && i != newestReady && versions > 1))) {
            if (sizes[i] >= 0) {
                removed.push_back(HistoryFolder::FileOf(line));
                total -= static_cast<uint64_t>(sizes[i]);
                --versions;
            }
            continue;
        }
        kept.push_back(line);
    }
    history.lines = std::move(kept);
    if (!history.SaveIndex()) return false;
    for (const std::string& name : removed) history.folder.Remove(name);
    if (!removed.empty()) history.folder.Sync();
    return true;
}

// The present contents of the file as a new version; false when it could
// not be kept.
bool KeepOpenFile(const NativeName& file, int old, const HistoryLimits& limits) {
    HistoryFolder history;
    if (!history.Open(file, SafeFolder::Create)) return false;
    ContentDigest digest;
    if (!DigestOpenFile(old, digest)) return false;
    const std::string id = FreeVersionId(history.folder);
    if (!PutVersion(history, file, old, id)) return false;
    VersionLine line{id, digest.sha256, digest.records, ContentsReady(history.lines, digest.sha256)};
    // The present contents' mark now belongs to their version.
    std::erase_if(history.lines, [&](const VersionLine& l) { return l.id == CurrentContentsId && l.sha256 == line.sha256; });
    history.lines.push_back(std::move(line));
    if (Prune(history, limits)) return true;
    // The index could not be written (a full disk): a version it does not
    // name would only take room.
    history.folder.Remove(id + VersionExtension);
    return false;
}

}  // namespace

VersionKept KeepVersion(const char* path) {
    const HistoryLimits limits = ReadHistoryLimits();
    if (limits.Off()) return VersionKept::Off;
    NativeName file;
    if (!SplitNative(path, file)) return VersionKept::Failed;
    const int old = OpenRegularDescriptor(file.path.c_str());
    if (old < 0) return VersionKept::NothingToKeep;
    const bool kept = KeepOpenFile(file, old, limits);
    CloseDescriptor(old);
    if (kept) return VersionKept::Kept;
    LogLine("Версия файла не сохранена в истории");
    return VersionKept::Failed;
}

bool ReplaceKeepingVersion(AtomicFile& out, const char* path) {
    KeepVersion(path);
    return out.Replace();
}

bool CommitKeepingVersion(OutputFile& out) {
    if (!FinishOutput(out)) return false;
    if (!out.committed) KeepVersion(out.path);
    return CommitOutput(out);
}

// The mark of the checked contents in the index; false when it could not be
// written.
static bool WriteReadyMark(const char* path, int checked) {
    NativeName file;
    HistoryFolder history;
    ContentDigest digest;
    if (!SplitNative(path, file) || !DescriptorIsFileAt(checked, file.path.c_str()) || !DigestOpenFile(checked, digest) ||
        !history.Open(file, SafeFolder::Create))
        return false;
    std::erase_if(history.lines, [](const VersionLine& l) { return l.id == CurrentContentsId; });
    for (VersionLine& line : history.lines) line.ready = line.ready || line.sha256 == digest.sha256;
    history.lines.push_back({CurrentContentsId, digest.sha256, digest.records, true});
    return history.SaveIndex();
}

bool MarkContentsReady(const char* path, int checked) {
    if (ReadHistoryLimits().Off()) return false;
    if (WriteReadyMark(path, checked)) return true;
    // Said, since a comparison with the last checked version would take an
    // older one for what the device holds.
    LogLine("Отметка о готовности не сохранена в истории");
    return false;
}

std::vector<VersionLine> ListVersions(const char* path) {
    NativeName file;
    HistoryFolder history;
    std::vector<VersionLine> versions;
    if (!SplitNative(path, file) || !history.Open(file, SafeFolder::Existing)) return versions;
    for (auto line = history.lines.rbegin(); line != history.lines.rend(); ++line)
        if (line->id != CurrentContentsId && history.folder.SizeOf(HistoryFolder::FileOf(*line)) >= 0)
            versions.push_back(*line);
    return versions;
}

int OpenVersion(const char* path, const std::string& id) {
    NativeName file;
    HistoryFolder history;
    if (id.empty() || id.find('/') != std::string::npos || id == CurrentContentsId || !SplitNative(path, file) ||
        !history.Open(file, SafeFolder::Existing))
        return -1;
    return history.folder.OpenRegular(id + VersionExtension);
}

std::string VersionPath(const char* path, const std::string& id) {
    const std::string file = path;
    const size_t separator = file.rfind(PathSeparator);
    const std::string directory = separator == std::string::npos ? "" : file.substr(0, separator + 1);
    return directory + ".история" + PathSeparator + file.substr(separator + 1) + PathSeparator + id + VersionExtension;
}

bool NewestReadyVersion(const char* path, VersionLine& found) {
    for (const VersionLine& line : ListVersions(path))
        if (line.ready) {
            found = line;
            return true;
        }
    return false;
}

std::string VersionTimeText(const std::string& id) {
    int year, month, day, hour, minute, second, taken = 0;
    if (std::sscanf(id.c_str(), "%4d-%2d-%2d_%2d-%2d-%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &taken) != 6 ||
        taken != 19)
        return "";
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", day, month, year, hour, minute, second);
    return text;
}
