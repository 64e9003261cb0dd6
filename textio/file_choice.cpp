#include "textio/file_choice.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/operation_log.h"
#include "app/startup.h"
#include "textio/os_files.h"
#include "toolkit/services.h"

// ---- Shared state ----------------------------------------------------------------
std::FILE* CurrentFile = nullptr;

// ---- Name rules --------------------------------------------------------------------
// Characters of the root in front of every chosen path ("C:\" on Windows, "/"
// elsewhere); separators are looked for only after it.
#ifdef _WIN32
static constexpr int RootLength = 3;
#else
static constexpr int RootLength = 1;
#endif

// Length of a path, or PathBufferSize when it has no terminator within it.
static int PathLength(const char* path) {
    return static_cast<int>(strnlen(path, PathBufferSize));
}

// ASCII letters compared without regard to case (extensions are Latin).
static bool EqualNoCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        const unsigned char lx = (x >= 'A' && x <= 'Z') ? x + 32 : x;
        const unsigned char ly = (y >= 'A' && y <= 'Z') ? y + 32 : y;
        if (lx != ly) return false;
        if (x == '\0') return true;
    }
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

// Whether the character just before a separator search window that began at
// `windowStart` is the separator of a drive's root.
static bool RootBefore(const char* text, int windowStart) {
#ifdef _WIN32
    return text[windowStart - 2] == ':' && text[windowStart - 1] == '\\';
#else
    return windowStart == 1 && text[0] == '/';
#endif
}

int SplitFileName(char* pathCopy, char* baseName, char* ext) {
    const int length = PathLength(pathCopy);
    if (length == 0 || length == static_cast<int>(PathBufferSize)) return 1;

    const int point = ExtensionPoint(pathCopy, length);
    if (point < 0) {
        // Without an extension the name after the last separator must have
        // from 4 to 28 characters.
        for (int i = length - 5; i >= length - 29 && i >= RootLength; --i)
            if (pathCopy[i] == PathSeparator) return 2;
        return 1;
    }

    const int windowStart = point - 29 > RootLength ? point - 29 : RootLength;
    int separator = -1;
    for (int i = point - 1; i >= windowStart; --i)
        if (pathCopy[i] == PathSeparator) {
            separator = i;
            break;
        }
    if (separator < 0) {
        if (!RootBefore(pathCopy, windowStart)) return 1;
        separator = windowStart - 1;
    }
    if (separator >= point) return 1;

    std::memcpy(ext, pathCopy + point + 1, length - point);  // up to 3 characters and the terminator
    std::memcpy(baseName, pathCopy + separator + 1, point - separator - 1);
    baseName[point - separator - 1] = '\0';
    pathCopy[separator + 1] = '\0';
    return 0;
}

int ReplaceExtension(char* path, const char* newExt) {
    const int length = PathLength(path);
    if (length == 0 || length == static_cast<int>(PathBufferSize)) return 1;
    const int point = ExtensionPoint(path, length);
    if (point < 0) return 1;
    const size_t extLength = std::strlen(newExt);
    if (point + 1 + extLength >= PathBufferSize) return 1;
    std::memcpy(path + point + 1, newExt, extLength + 1);
    return 0;
}

// ---- The partial-file name rule ------------------------------------------------------
struct PartialName {
    PartialKind kind;
    const char* name;
};
static const PartialName partialNames[] = {
    {KindNum, "num"}, {KindKod, "kod"}, {KindSh, "sh"}, {KindName, "name"}, {KindOpt, "opt"},
};

// Whether the text begins with the Latin `prefix`, letters without regard to case.
static bool StartsNoCase(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix) {
        const unsigned char c = static_cast<unsigned char>(*text);
        if (c == '\0' || ((c >= 'A' && c <= 'Z') ? c + 32 : c) != static_cast<unsigned char>(*prefix))
            return false;
    }
    return true;
}

bool PartialFileGuard(const char* baseName, const char* ending, unsigned kinds) {
    for (const PartialName& p : partialNames) {
        if (!(kinds & p.kind) || !StartsNoCase(baseName, p.name)) continue;
        LogLinef("Выбран частный файл %s.tov. %s", p.name, ending);
        return true;
    }
    return false;
}

// ---- Opening and closing -------------------------------------------------------------
std::FILE* TryOpenInput(const char* path) { return OpenPath(path, "rb"); }

std::FILE* OpenInputFile(const char* path) {
    std::FILE* file = TryOpenInput(path);
    if (!file) NotifyUser((std::string("Не могу открыть файл \r(") + path + ")").c_str());
    return file;
}

std::FILE* CreateOutputFile(const char* path) {
    std::FILE* file = OpenPath(path, "wb");
    if (!file) NotifyUser((std::string("Не могу создать файл \r(") + path + ")").c_str());
    return file;
}

bool CloseFile(std::FILE*& file) {
    if (!file) return true;
    const int result = std::fclose(file);
    file = nullptr;
    return result == 0;
}

// ---- Dialogs ---------------------------------------------------------------------------
// "*.ext|*.ext": each filter entry shows its own pattern as description.
static std::string FilterEntry(const char* ext) {
    const std::string pattern = std::string("*.") + ext;
    return pattern + "|" + pattern;
}

// Runs a file dialog starting in the work directory's `subdir`; 0 with the
// chosen path copied to `path`, 7 when cancelled or when the name cannot be
// used (a name Windows-1251 cannot hold, or one longer than 255 characters).
static int RunFileDialog(tk::DialogKind kind, const char* subdir, const std::string& filter,
                         bool fileMustExist, char* path) {
    const std::string initialDir = JoinDirNoCase(WorkDirectory, subdir);
    std::string chosen;
    const tk::DialogOutcome outcome =
        tk::RunOpenDialog(kind, initialDir, filter, fileMustExist, chosen);
    if (outcome == tk::DialogOutcome::Cancelled) return 7;
    if (outcome == tk::DialogOutcome::BadName || chosen.size() >= PathBufferSize ||
        chosen.find('\0') != std::string::npos) {
        LogLine("Ошибка в имени файла");
        return 7;
    }
    std::memcpy(path, chosen.c_str(), chosen.size() + 1);
    return 0;
}

int ChooseFileName(const char* ext, const char* ext2, char* path) {
    const bool second = ext2 && *ext2;
    std::string filter = FilterEntry(ext);
    if (second) {
        // Appended in two steps: GCC 12 warns falsely about "|" + std::string here.
        filter += '|';
        filter += FilterEntry(ext2);
    }
    if (RunFileDialog(tk::DialogKind::Input, "bd_tovar", filter, true, path) != 0) return 7;

    char copy[PathBufferSize], baseName[100], found[4];
    std::memcpy(copy, path, PathBufferSize);
    switch (SplitFileName(copy, baseName, found)) {
        case 0: break;
        case 2: LogLine("Некорректность в имени файла: нет расширения"); return 7;
        default: LogLine("Ошибка в имени файла"); return 7;
    }
    if (EqualNoCase(found, ext) || (second && EqualNoCase(found, ext2))) return 0;
    LogLine("Недопустимое расширение имени файла");
    return 7;
}

std::FILE* ChooseAndOpenInput(const char* ext, const char* ext2, char* path) {
    if (ChooseFileName(ext, ext2, path) != 0) return nullptr;
    return OpenInputFile(path);
}

int RunResultDialog(const char* ext, char* path) {
    // Reports and printable documents start in `report`, product files in `bd_tovar`.
    const bool document = std::strcmp(ext, "txt") == 0 || std::strcmp(ext, "pdf") == 0;
    const char* subdir = document ? "report" : "bd_tovar";
    if (RunFileDialog(tk::DialogKind::Result, subdir, FilterEntry(ext), false, path) != 0) return 7;
    LogLine("Файл результирующий:");
    LogLine(path);
    return 0;
}

// A chosen result name without extension: asks whether to add `ext` and adds
// it. False when the user declines or the longer path would not fit.
static bool AddMissingExtension(char* path, const char* ext) {
    LogLine("Некорректность в имени файла: нет расширения");
    if (tk::AskUser("Нет расширения файла. Добавить?", path, tk::YesNo) != tk::IdYes) return false;
    const size_t length = std::strlen(path), extLength = std::strlen(ext);
    if (length + 1 + extLength >= PathBufferSize) {
        LogLine("Ошибка в имени файла");
        return false;
    }
    path[length] = '.';
    std::memcpy(path + length + 1, ext, extLength + 1);
    LogLine("К имени файла добавлено расширение:");
    LogLine(ext);
    return true;
}

// The text after the last separator of a path.
static const char* LastName(const char* path) {
    const char* separator = std::strrchr(path, PathSeparator);
    return separator ? separator + 1 : path;
}

static const char* const resultNameEnding = "Результирующий файл данное имя иметь не может!";

// The result dialog and the first look at the chosen name: a name that cannot
// be split is refused, one without extension gets `ext` on the user's Yes.
// Gives the base name (>= 100 bytes) and the extension (>= 4 bytes) found or
// added; false when there is no name to go on with.
static bool ChooseResultName(const char* ext, char* path, char* baseName, char* found) {
    if (RunResultDialog(ext, path) != 0) return false;
    char copy[PathBufferSize];
    std::memcpy(copy, path, PathBufferSize);
    const int split = SplitFileName(copy, baseName, found);
    if (split == 1) {
        LogLine("Ошибка в имени файла");
        return false;
    }
    if (split == 2) {
        std::strcpy(baseName, LastName(path));  // at most 28 characters
        if (!AddMissingExtension(path, ext)) return false;
        std::strcpy(found, ext);
    }
    return true;
}

bool ResultIsAnInput(const char* path, std::initializer_list<const char*> inputs) {
    for (const char* input : inputs) {
        if (!SameFile(path, input)) continue;
        LogLine("Результирующий файл совпадает с исходным. Выберите другое имя");
        return true;
    }
    return false;
}

bool ChooseResultPath(const char* ext, char* path, std::initializer_list<const char*> inputs) {
    char copy[PathBufferSize], baseName[100], found[4];
    if (!ChooseResultName(ext, path, baseName, found)) return false;
    bool guarded = false;
    if (EqualNoCase(found, "tov")) {
        if (PartialFileGuard(baseName, resultNameEnding)) return false;
        guarded = true;
    }

    std::memcpy(copy, path, PathBufferSize);
    if (SplitFileName(copy, baseName, found) != 0) {
        LogLine("Ошибка в имени файла");
        return false;
    }
    if (std::strcmp(found, ext) != 0) {
        LogLine("Ошибка в имени: неверное расширение файла");
        if (tk::AskUser("Неверное расширение файла. Заменить?", path, tk::YesNo) != tk::IdYes)
            return false;
        if (ReplaceExtension(path, ext) != 0) {
            LogLine("Исправить имя файла (заменить расширение) не удалось");
            return false;
        }
        // A name that has only now become a common file's must pass the
        // partial-file rule as well, or the merge could overwrite its own input.
        if (!guarded && EqualNoCase(ext, "tov") && PartialFileGuard(baseName, resultNameEnding))
            return false;
    }

    if (ResultIsAnInput(path, inputs)) return false;
    // Asked also for a file that exists but cannot be read, so that no file
    // is overwritten unasked.
    return !PathExists(path) ||
           tk::AskUser("Файл уже существует. Переписать?", path, tk::YesNo) == tk::IdYes;
}

std::FILE* ChooseResultFile(const char* ext, char* path, std::initializer_list<const char*> inputs) {
    return ChooseResultPath(ext, path, inputs) ? CreateOutputFile(path) : nullptr;
}

std::FILE* ChooseTovTarget(char* path, bool* existed) {
    *existed = false;
    char copy[PathBufferSize], baseName[100], found[4];
    if (!ChooseResultName("tov", path, baseName, found)) return nullptr;

    std::memcpy(copy, path, PathBufferSize);
    if (SplitFileName(copy, baseName, found) != 0 || !EqualNoCase(found, "tov")) {
        LogLine("Ошибка в имени файла");
        return nullptr;
    }
    if (std::FILE* file = TryOpenInput(path)) {
        *existed = true;
        return file;
    }
    // An existing file that cannot be read is reported, never recreated empty.
    if (PathExists(path)) return OpenInputFile(path);
    return CreateOutputFile(path);
}

std::FILE* OpenOperationInput(const char* ext, const char* ext2, const char* heading, char* path) {
    std::FILE* file = ChooseAndOpenInput(ext, ext2, path);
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
    if (SplitFileName(copy, baseName, ext) == 0) return true;
    LogLine("Ошибка в имени файла");
    return false;
}
