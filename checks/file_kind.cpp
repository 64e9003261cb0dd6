/*
 * Maps a file's base name and extension to its kind, and a kind to the heading for the log. The
 * extension decides first: "kod" with "spr" is Spr, not Kod.
 */
#include "checks/file_kind.h"

#include "textio/letter_case.h"

FileKind DecideFileKind(const char* baseName, const char* ext) {
    if (EqualNoCase(ext, "spr")) return FileKind::Spr;
    if (!EqualNoCase(ext, "tov")) return FileKind::Unknown;
    const PartialLayout* partial = FindPartialLayout(baseName);
    // The entry's index in PartialLayouts becomes the enum value, so the partial kinds of FileKind
    // must keep the order of that table.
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
