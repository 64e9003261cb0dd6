#include "convert/merge.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "checks/record_check.h"
#include "operation/log.h"
#include "operation/record_loop.h"
#include "productdb/file_history.h"
#include "productdb/partial_layout.h"
#include "productdb/record_file.h"
#include "productdb/result_file.h"
#include "textio/file_choice.h"
#include "textio/file_lock.h"
#include "textio/line_io.h"
#include "textio/os_files.h"
#include "textio/result_target.h"
#include "textio/work_directory.h"
#include "toolkit/services.h"

// ---- Per-file line rules -------------------------------------------------------------
// Each logs its findings for the line `text` of record `record` and sets
// `errors` on a fault; notes leave it as it is.

static void CheckStatusLine(const char* text, uint32_t record, bool& errors) {
    if (text[0] == StatusValid) return;
    if (text[0] == StatusDeleted) {
        LogLinef("Файл num.tov. Запись %u удаленная", record);
        return;
    }
    LogLinef("Файл num.tov. Запись %u некорректная", record);
    errors = true;
}

static void CheckBarcodeLine(const char* text, uint32_t record, bool& errors) {
    if (DigitLineCheck(text, BarcodeField.width, record, {"Файл sh.tov. "})) errors = true;
}

static void CheckCodeLine(const char* text, uint32_t record, bool& errors) {
    if (DigitLineCheck(text, CodeField.width, record, {"Файл kod.tov. "})) errors = true;
}

static void CheckNameLine(const char*, uint32_t, bool&) {}

// Price, department and taxes: digits, a department of at most 16, taxes
// '0' to '4' with no non-zero tax twice. The line for a repeated tax in the
// second place names the file "OP", as it always has for the users who read
// these logs.
static void CheckOptLine(const char* text, uint32_t record, bool& errors) {
    if (OptLineCheck(text, record, {"Файл opt.tov. ", "Файл OP. "})) errors = true;
}

// ---- The five files as the loop reads them -------------------------------------------
struct MergeSource {
    unsigned part;          // index into PartialLayouts (the record order)
    const char* stateName;  // the file's name in the lines of a set of unequal lengths
    void (*checkLine)(const char* text, uint32_t record, bool& errors);
};

// Reading order num, kod, sh, name, opt. The set's state lines have always
// spelt num.tov as "mum.tov".
static const MergeSource mergeSources[] = {
    {PartNum, "mum.tov", CheckStatusLine}, {PartKod, "kod.tov", CheckCodeLine},
    {PartSh, "sh.tov", CheckBarcodeLine},  {PartName, "name.tov", CheckNameLine},
    {PartOpt, "opt.tov", CheckOptLine},
};

// The structure error of one file's line: its first line names the file,
// except for a line feed without carriage return in opt.tov.
static void ReportMergeLineError(const MergeSource& source, uint32_t record, ReadLineResult read) {
    const char* name = PartialLayouts[source.part].fileName;
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "Файл %s. ", name);
    const bool bare = source.part == PartOpt && read == ReadLineResult::BareLineFeed;
    LineErrorReport(record, read, bare ? nullptr : prefix);
}

// A cycle in which some files ended: success only when all did, and the
// result is then complete on disk.
static OpResult FinishMerge(const bool (&ended)[5], OutputFile& result) {
    bool all = true;
    for (bool e : ended) all = all && e;
    if (all) {
        if (!CommitKeepingVersion(result)) return OpFailed;
        LogLine("Формирование единого файла успешно завершено");
        return OpSucceeded;
    }
    LogLine("Выявлены различные длины исходных файлов");
    for (const MergeSource& source : mergeSources)
        LogLinef(ended[source.part] ? "Файл %s закончился" : "Файл %s не закончился",
                 source.stateName);
    return OpFailed;
}

// The line buffer size that serves every partial file.
static constexpr uint16_t LongestReadBound() {
    uint16_t bound = 0;
    for (const PartialLayout& layout : PartialLayouts) bound = std::max(bound, layout.readBound);
    return bound;
}

OpResult MergeRecordLoop(FileHandle (&parts)[5], OutputFile& result) {
    // The five files advance together: the first one's share is the whole's.
    RecordLoopSteps loop(LoopVariant::Processing, parts[0].get());
    loop.limitText = "Превышены длины файлов";
    char lines[PartialCount][LongestReadBound()];
    bool errors = false;
    uint32_t record = 1;
    for (;;) {
        if (!loop.BeforeLine(record)) return OpFailed;
        bool ended[PartialCount] = {};
        bool anyEnded = false;
        for (const MergeSource& source : mergeSources) {
            const PartialLayout& layout = PartialLayouts[source.part];
            char* text = lines[source.part];
            const ReadLineResult read = ReadTextLine(parts[source.part].get(), layout.readBound, text);
            if (read == ReadLineResult::Ok) {
                source.checkLine(text, record, errors);
                continue;
            }
            if (read != ReadLineResult::EndOfFile) {
                ReportMergeLineError(source, record, read);
                return OpFailed;
            }
            LogLinef("Файл %s. Из файла считано %u зап.", layout.fileName, record - 1);
            LogLinef("Файл %s прочитан полностью", layout.fileName);
            if (errors) {
                LogLine("Обнаружены ошибки");
                return OpFailed;
            }
            LogLine("Чтение выполнено успешно");
            ended[source.part] = anyEnded = true;
        }
        if (anyEnded) return FinishMerge(ended, result);

        // Joined in the record order, each line up to its end, whatever the
        // cycle found.
        char joined[RecordLength + 1] = "";
        for (unsigned i = 0; i < PartialCount; ++i) std::strcat(joined, lines[i]);
        if (!WriteOutputLine(result, joined)) return OpFailed;
        ++record;
        if (!loop.AfterLine()) return OpFailed;
    }
}

// ---- The operation -------------------------------------------------------------------
// Opens the five partial files of the work directory's BD_TOVAR in the record
// order. False at the first that cannot be opened ("Нет файла:" and its
// path).
static bool OpenParts(FileHandle (&parts)[5]) {
    // On a file system that tells letter case apart the split's bd_tovar is
    // the directory meant.
    const std::string dir = JoinDirNoCase(BoundWorkDirectory(), "BD_TOVAR") + PathSeparator;
    for (unsigned i = 0; i < PartialCount; ++i) {
        char path[PathBufferSize];
        if (!JoinPathName(path, dir.c_str(), PartialLayouts[i].fileName)) {
            LogLine("Ошибка в имени файла");
        } else {
            parts[i] = FileHandle(OpenInputFile(path));
            if (parts[i]) continue;
            LogLine("Нет файла:");
            LogLine(path);
        }
        return false;
    }
    return true;
}

// The chosen result may be none of the five inputs under another name, and
// is locked while it is written when it exists already.
static bool AcceptMergeResult(const FileHandle (&parts)[5], const char* path, FileLock& lock) {
    for (const FileHandle& part : parts)
        if (!AcceptResultBesideInput(path, IdentifyOpenFile(part.get()))) return false;
    return LockExistingResult(lock, path);
}

OpResult MergePartialFiles() {
    FileHandle parts[PartialCount];
    if (!OpenParts(parts)) return OpFailed;
    OutputFile result;
    FileLock lock;
    if (!ChooseResultPath("tov", result.path)) {
        LogLine("Отказ от выбора файла");
        return OpFailed;
    }
    // A restored copy is then a file like any other: overwritten only on Yes.
    if (OfferBackup(result.path) == BackupOffer::Failed || !AgreeToOverwrite(result.path)) {
        LogLine("Отказ от выбора файла");
        return OpFailed;
    }
    if (!AcceptMergeResult(parts, result.path, lock) || !BeginOutput(result)) return OpFailed;
    LogLine("Преобразование '5' файлов в '1'");
    return MergeRecordLoop(parts, result);
}
