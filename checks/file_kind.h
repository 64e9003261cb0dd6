#pragma once
// The seven kinds of file the checks tell apart, by extension and base name.

#include "productdb/partial_layout.h"

enum class FileKind : unsigned {
    Num = PartNum, Sh = PartSh, Kod = PartKod, Name = PartName, Opt = PartOpt,  // partial files
    Common,   // any other "tov" name
    Spr,      // the 'SPR' catalogue
    Unknown,  // any other extension
};

// "spr" (any letter case) is the catalogue; "tov" is a partial file when the
// base name begins with num, kod, sh, name or opt (any letter case), else the
// common file.
FileKind DecideFileKind(const char* baseName, const char* ext);

// The line logged before a kind's checker: "Проверка файла формата 'SPR'",
// "Проверка файла частного num.tov", "Проверка частного файла kod.tov" (and
// sh, name, opt), "Проверка полного файла БД товаров". Empty for Unknown.
const char* FileKindHeading(FileKind kind);

inline bool IsPartialKind(FileKind kind) { return kind <= FileKind::Opt; }
inline const PartialLayout& PartialLayoutOf(FileKind kind) {
    return PartialLayouts[static_cast<unsigned>(kind)];
}
