#include "textio/file_choice.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "operation/log.h"
#include "textio/letter_case.h"
#include "textio/os_files.h"
#include "textio/regular_file.h"
#include "textio/safe_write.h"
#include "textio/work_directory.h"
#include "toolkit/services.h"

// ---- Name rules --------------------------------------------------------------------
// Separators are looked for only after the root (textio/os_files.h).

// Length of a path, or PathBufferSize when it has no terminator within it.
static int PathLength(const char* path) {
    return static_cast<int>(strnlen(path, PathBufferSize));
}

// Position of the extension's point among the last four characters, or -1.
// A point followed by a separator belongs to a directory, not to the name.
static int ExtensionPoint(const char* text, int length) {
    for (int i = length - 1; i >= 0 && i >= length - 4; --i) {
        if (text[i] == PathSeparator) return -1;
        if (text[i] == '.') return i;
    }
    return -1;
}

NameSplitResult SplitFileName(char* pathCopy, char* baseName, char* ext) {
    const int length = PathLength(pathCopy);
    if (length == 0 || length == static_cast<int>(PathBufferSize)) return NameFaulty;

    const int point = ExtensionPoint(pathCopy, length);
    if (point < 0) {
        // Without an extension the name after the last separator must have
        // from 4 to 28 characters.
        for (int i = length - 5; i >= length - 29 && i >= PathRootLength; --i)
            if (pathCopy[i] == PathSeparator) return NameLacksExtension;
        return NameFaulty;
    }

    const int windowStart = point - 29 > PathRootLength ? point - 29 : PathRootLength;
    int separator = -1;
    for (int i = point - 1; i >= windowStart; --i)
        if (pathCopy[i] == PathSeparator) {
            separator = i;
            break;
        }
    if (separator < 0) {
        if (!RootEndsAt(pathCopy, windowStart)) return NameFaulty;
        separator = windowStart - 1;
    }
    if (separator >= point) return NameFaulty;

    std::memcpy(ext, pathCopy + point + 1, length - point);  // up to 3 characters and the terminator
    std::memcpy(baseName, pathCopy + separator + 1, point - separator - 1);
    baseName[point - separator - 1] = '\0';
    pathCopy[separator + 1] = '\0';
    return NameSplit;
}

ReplaceResult ReplaceExtension(char* path, const char* newExt) {
    const int length = PathLength(path);
    if (length == 0 || length == static_cast<int>(PathBufferSize)) return ExtensionKept;
    const int point = ExtensionPoint(path, length);
    if (point < 0) return ExtensionKept;
    const size_t extLength = std::strlen(newExt);
    if (point + 1 + extLength >= PathBufferSize) return ExtensionKept;
    std::memcpy(path + point + 1, newExt, extLength + 1);
    return ExtensionReplaced;
}

// ---- Opening and closing -------------------------------------------------------------
std::FILE* TryOpenInput(const char* path) { return OpenRegularFile(path); }

std::FILE* OpenInputFile(const char* path) {
    std::FILE* file = TryOpenInput(path);
    if (!file) NotifyUser((std::string("Не могу открыть файл \r(") + path + ")").c_str());
    return file;
}

void ReportCannotCreate(const char* path) {
    if (ReadOnlyTarget(path)) return NotifyUser((std::string("Файл ") + path + " доступен только для чтения").c_str());
    NotifyUser((std::string("Не могу создать файл \r(") + path + ")").c_str());
}

std::FILE* CreateOutputFile(const char* path) {
    std::FILE* file = CreateRegularFile(path);
    if (!file) ReportCannotCreate(path);
    return file;
}

// ---- Dialogs ---------------------------------------------------------------------------
// "*.ext|*.ext": each filter entry shows its own pattern as description.
static std::string FilterEntry(const char* ext) {
    const std::string pattern = std::string("*.") + ext;
    return pattern + "|" + pattern;
}

ChoiceResult RunFileDialog(tk::DialogKind kind, const char* title, const char* subdir,
                           const std::string& filter, bool fileMustExist, char* path) {
    const std::string initialDir = JoinDirNoCase(BoundWorkDirectory(), subdir);
    std::string chosen;
    const tk::DialogOutcome outcome =
        tk::RunOpenDialog(kind, title, initialDir, filter, fileMustExist, chosen);
    if (outcome == tk::DialogOutcome::Cancelled) return ChoiceDeclined;
    if (outcome == tk::DialogOutcome::BadName || chosen.size() >= PathBufferSize ||
        chosen.find('\0') != std::string::npos) {
        LogLine("Ошибка в имени файла");
        return ChoiceDeclined;
    }
    std::memcpy(path, chosen.c_str(), chosen.size() + 1);
    return FileChosen;
}

ChoiceResult ChooseFileName(const char* ext, const char* ext2, char* path, const InputChoice& how) {
    const bool second = ext2 && *ext2;
    std::string filter = FilterEntry(ext);
    if (second) {
        // Appended in two steps: GCC 12 warns falsely about "|" + std::string here.
        filter += '|';
        filter += FilterEntry(ext2);
    }
    if (RunFileDialog(tk::DialogKind::Input, how.title, "bd_tovar", filter, how.mustExist, path) != FileChosen)
        return ChoiceDeclined;

    char copy[PathBufferSize], baseName[100], found[4];
    std::memcpy(copy, path, PathBufferSize);
    switch (SplitFileName(copy, baseName, found)) {
        case NameSplit: break;
        case NameLacksExtension:
            LogLine("Некорректность в имени файла: нет расширения");
            return ChoiceDeclined;
        case NameFaulty: LogLine("Ошибка в имени файла"); return ChoiceDeclined;
    }
    if (EqualNoCase(found, ext) || (second && EqualNoCase(found, ext2))) return FileChosen;
    LogLine("Недопустимое расширение имени файла");
    return ChoiceDeclined;
}

std::FILE* ChooseAndOpenInput(const char* ext, const char* ext2, char* path, const InputChoice& how) {
    if (ChooseFileName(ext, ext2, path, how) != FileChosen) return nullptr;
    return OpenInputFile(path);
}

ChoiceResult RunResultDialog(const char* ext, char* path, const char* title) {
    // Reports and printable documents start in `report`, product files in `bd_tovar`.
    const bool document = std::strcmp(ext, "txt") == 0 || std::strcmp(ext, "pdf") == 0;
    const char* subdir = document ? "report" : "bd_tovar";
    if (RunFileDialog(tk::DialogKind::Result, title, subdir, FilterEntry(ext), false, path) != FileChosen)
        return ChoiceDeclined;
    LogLine("Файл результирующий:");
    LogLine(path);
    return FileChosen;
}

std::FILE* OpenOperationInput(const char* ext, const char* ext2, const char* heading, char* path,
                              const InputChoice& how) {
    std::FILE* file = ChooseAndOpenInput(ext, ext2, path, how);
    if (!file) {
        LogLine("Отказ от выбора файла");
        return nullptr;
    }
    LogLine(heading);
    LogLine(path);
    return file;
}

bool SplitChosenName(const char* path, char* baseName, char* ext) {
    char copy[PathBufferSize];
    std::snprintf(copy, sizeof copy, "%s", path);
    if (SplitFileName(copy, baseName, ext) == NameSplit) return true;
    LogLine("Ошибка в имени файла");
    return false;
}

const char* FileNameOf(const char* path) {
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\') name = p + 1;
    return name;
}
