#include "productdb/result_file.h"

#include <cstring>

#include "operation/log.h"
#include "productdb/partial_layout.h"
#include "textio/file_choice.h"
#include "textio/letter_case.h"
#include "textio/os_files.h"
#include "textio/result_target.h"
#include "toolkit/services.h"

bool AddMissingExtension(char* path, const char* ext) {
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
static bool ChooseResultName(const char* ext, const char* title, char* path, char* baseName, char* found) {
    if (RunResultDialog(ext, path, title) != FileChosen) return false;
    char copy[PathBufferSize];
    std::memcpy(copy, path, PathBufferSize);
    const NameSplitResult split = SplitFileName(copy, baseName, found);
    if (split == NameFaulty) {
        LogLine("Ошибка в имени файла");
        return false;
    }
    if (split == NameLacksExtension) {
        std::strcpy(baseName, LastName(path));  // at most 28 characters
        if (!AddMissingExtension(path, ext)) return false;
        std::strcpy(found, ext);
    }
    return true;
}

bool ChooseResultPath(const char* ext, char* path, const char* title) {
    char copy[PathBufferSize], baseName[100], found[4];
    if (!ChooseResultName(ext, title, path, baseName, found)) return false;
    bool guarded = false;
    if (EqualNoCase(found, "tov")) {
        if (PartialFileGuard(baseName, resultNameEnding)) return false;
        guarded = true;
    }

    std::memcpy(copy, path, PathBufferSize);
    if (SplitFileName(copy, baseName, found) != NameSplit) {
        LogLine("Ошибка в имени файла");
        return false;
    }
    if (std::strcmp(found, ext) != 0) {
        LogLine("Ошибка в имени: неверное расширение файла");
        if (tk::AskUser("Неверное расширение файла. Заменить?", path, tk::YesNo) != tk::IdYes)
            return false;
        if (ReplaceExtension(path, ext) != ExtensionReplaced) {
            LogLine("Исправить имя файла (заменить расширение) не удалось");
            return false;
        }
        // A name that has only now become a common file's must pass the
        // partial-file rule as well, or the merge could overwrite its own input.
        if (!guarded && EqualNoCase(ext, "tov") && PartialFileGuard(baseName, resultNameEnding))
            return false;
    }

    return true;
}

bool AgreeToOverwrite(const char* path) {
    // A link or a directory is refused before any question; an existing
    // file, even one that cannot be read, is overwritten only on Yes.
    if (!AcceptResultTarget(path)) return false;
    return !PathExists(path) ||
           tk::AskUser("Файл уже существует. Переписать?", path, tk::YesNo, tk::AskDefault::No) == tk::IdYes;
}

bool ChooseResultFile(const char* ext, char* path, const char* title) {
    return ChooseResultPath(ext, path, title) && AgreeToOverwrite(path);
}

bool ChooseTovName(char* path) {
    char copy[PathBufferSize], baseName[100], found[4];
    if (!ChooseResultName("tov", "Файл для добавления записей", path, baseName, found)) return false;

    std::memcpy(copy, path, PathBufferSize);
    if (SplitFileName(copy, baseName, found) != NameSplit || !EqualNoCase(found, "tov")) {
        LogLine("Ошибка в имени файла");
        return false;
    }
    return true;
}
