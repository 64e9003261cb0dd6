// "2.Дублированность кодов" and "3.Дублированность штрих-кодов": one
// operation over the shared engine, told apart by its member.
#include <cstdio>
#include <memory>

#include "checks/duplicate_checks.h"
#include "checks/duplicate_keys.h"
#include "checks/file_kind.h"
#include "operation/log.h"
#include "textio/file_choice.h"

// Chooses a common file or the member's own partial file (kod.tov for codes,
// sh.tov for barcodes), refuses the other partial files and runs the engine.
// Closes the file in every outcome.
static OpResult CheckDuplicates(DuplicateMember member) {
    char path[PathBufferSize];
    const FileHandle file(OpenOperationInput("tov", "", "Проверка файла:", path));
    if (!file) return OpFailed;

    char baseName[100], ext[4];
    if (!SplitChosenName(path, baseName, ext)) return OpFailed;
    LogLine("Проверка файла формата 'TOV'");

    const bool codes = member == DuplicateMember::Codes;
    const unsigned refused = AllPartialKinds & ~(codes ? KindKod : KindSh);
    if (PartialFileGuard(baseName, "Файл данной проверке не подлежит!", refused)) return OpFailed;
    const FileKind kind = DecideFileKind(baseName, ext);
    const bool partialMode = IsPartialKind(kind);  // the accepted one: the others were refused
    if (partialMode || codes) LogLine(FileKindHeading(kind));

    const auto table = std::make_unique<DuplicateKeyTable>();
    return FindDuplicateKeys(file.get(), member, partialMode, *table);
}

OpResult CheckDuplicateCodes() { return CheckDuplicates(DuplicateMember::Codes); }
OpResult CheckDuplicateBarcodes() { return CheckDuplicates(DuplicateMember::Barcodes); }
