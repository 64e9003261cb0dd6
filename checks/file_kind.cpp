#include "checks/file_kind.h"

// Latin letters compared without regard to case (extensions are Latin).
static bool SameExtension(const char* ext, const char* lowerCase) {
    for (; *lowerCase != '\0'; ++ext, ++lowerCase) {
        const char c = (*ext >= 'A' && *ext <= 'Z') ? static_cast<char>(*ext - 'A' + 'a') : *ext;
        if (c != *lowerCase) return false;
    }
    return *ext == '\0';
}

FileKind DecideFileKind(const char* baseName, const char* ext) {
    if (SameExtension(ext, "spr")) return FileKind::Spr;
    if (!SameExtension(ext, "tov")) return FileKind::Unknown;
    const PartialLayout* partial = FindPartialLayout(baseName);
    return partial ? static_cast<FileKind>(partial - PartialLayouts) : FileKind::Common;
}

const char* FileKindHeading(FileKind kind) {
    switch (kind) {
        case FileKind::Num: return "Проверка файла частного num.tov";  // its own word order
        case FileKind::Kod: return "Проверка частного файла kod.tov";
        case FileKind::Sh: return "Проверка частного файла sh.tov";
        case FileKind::Name: return "Проверка частного файла name.tov";
        case FileKind::Opt: return "Проверка частного файла opt.tov";
        case FileKind::Common: return "Проверка полного файла БД товаров";
        case FileKind::Spr: return "Проверка файла формата 'SPR'";
        case FileKind::Unknown: break;
    }
    return "";
}
