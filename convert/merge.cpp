#include "convert/merge.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/operation_log.h"
#include "app/operations.h"
#include "app/record_loop.h"
#include "app/startup.h"
#include "productdb/partial_layout.h"
#include "textio/file_choice.h"
#include "textio/file_lock.h"
#include "textio/line_io.h"
#include "textio/result_target.h"
#include "textio/os_files.h"
#include "toolkit/services.h"

// ---- Per-file line rules -------------------------------------------------------------
// Each logs its findings for the line `text` of record `record` and sets
// `errors` on a fault; notes leave it as it is.

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every position 1..count that holds no digit (one beyond the line's end
// holds no character) is a fault of its own.
static void CheckDigitPositions(const char* file, const char* text, unsigned count, uint32_t record,
                                bool& errors) {
    const size_t length = std::strlen(text);
    for (unsigned i = 0; i < count; ++i) {
        if (i < length && IsDigit(text[i])) continue;
        LogLinef("Файл %s. Запись %u, позиция %u. Недопустимый символ", file, record, i + 1);
        errors = true;
    }
}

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
    CheckDigitPositions("sh.tov", text, BarcodeField.width, record, errors);
}

static void CheckCodeLine(const char* text, uint32_t record, bool& errors) {
    CheckDigitPositions("kod.tov", text, CodeField.width, record, errors);
}

static void CheckNameLine(const char*, uint32_t, bool&) {}

// Price, department and taxes: digits, a department of at most 16, taxes
// '0' to '4' with no non-zero tax twice.
static void CheckOptLine(const char* text, uint32_t record, bool& errors) {
    CheckDigitPositions("opt.tov", text, PartialLayouts[PartOpt].span.width, record, errors);
    const size_t length = std::strlen(text);
    auto at = [&](unsigned position) { return position < length ? text[position] : '\0'; };

    // The department's value is read like a number from its two characters
    // (so "1x" is 1), as the record check of a common file reads it.
    const char dept[3] = {at(OptDeptField.offset), at(OptDeptField.offset + 1), '\0'};
    const int value = std::atoi(dept);
    if (value < 0 || value > 16) {
        LogLinef("Файл opt.tov. Запись %u, Недопустимый номер отдела", record);
        errors = true;
    }
    char taxes[TaxesField.width];
    for (unsigned i = 0; i < TaxesField.width; ++i) {
        taxes[i] = at(OptTaxesField.offset + i);
        if (taxes[i] >= '0' && taxes[i] <= '4') continue;
        LogLinef("Файл opt.tov. Запись %u. Недопустимый налог", record);
        errors = true;
    }
    // A place beyond the line's end holds no tax and repeats none.
    for (unsigned i = 0; i < TaxesField.width; ++i) {
        if (taxes[i] == '0' || taxes[i] == '\0') continue;
        bool repeated = false;
        for (unsigned j = 0; j < TaxesField.width; ++j) repeated |= j != i && taxes[j] == taxes[i];
        if (!repeated) continue;
        // The line for the second tax place names the file "OP", as it
        // always has for the users who read these logs.
        LogLinef(i == 1 ? "Файл OP. Запись %u. Дублирующиеся налоги"
                        : "Файл opt.tov. Запись %u. Дублирующиеся налоги",
                 record);
        errors = true;
    }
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
    const bool bare = source.part == PartOpt && read == BareLineFeed;
    LineErrorReport(record, read, bare ? nullptr : prefix);
}

// A cycle in which some files ended: success only when all did, and the
// result is then complete on disk.
static int FinishMerge(const bool (&ended)[5], OutputFile& result) {
    bool all = true;
    for (bool e : ended) all = all && e;
    if (all) {
        if (!CommitOutput(result)) return 1;
        LogLine("Формирование единого файла успешно завершено");
        return 0;
    }
    LogLine("Выявлены различные длины исходных файлов");
    for (const MergeSource& source : mergeSources)
        LogLinef(ended[source.part] ? "Файл %s закончился" : "Файл %s не закончился",
                 source.stateName);
    return 1;
}

// The line buffer size that serves every partial file.
static constexpr uint16_t LongestReadBound() {
    uint16_t bound = 0;
    for (const PartialLayout& layout : PartialLayouts) bound = std::max(bound, layout.readBound);
    return bound;
}

int MergeRecordLoop(std::FILE* (&parts)[5], OutputFile& result) {
    RecordLoopSteps loop(LoopVariant::Processing);
    loop.limitText = "Превышены длины файлов";
    char lines[PartialCount][LongestReadBound()];
    bool errors = false;
    uint32_t record = 1;
    for (;;) {
        if (!loop.BeforeLine(record)) return 1;
        bool ended[PartialCount] = {};
        bool anyEnded = false;
        for (const MergeSource& source : mergeSources) {
            const PartialLayout& layout = PartialLayouts[source.part];
            char* text = lines[source.part];
            const ReadLineResult read = ReadTextLine(parts[source.part], layout.readBound, text);
            if (read == Ok) {
                source.checkLine(text, record, errors);
                continue;
            }
            if (read != EndOfFile) {
                ReportMergeLineError(source, record, read);
                return 1;
            }
            LogLinef("Файл %s. Из файла считано %u зап.", layout.fileName, record - 1);
            LogLinef("Файл %s прочитан полностью", layout.fileName);
            if (errors) {
                LogLine("Обнаружены ошибки");
                return 1;
            }
            LogLine("Чтение выполнено успешно");
            ended[source.part] = anyEnded = true;
        }
        if (anyEnded) return FinishMerge(ended, result);

        // Joined in the record order, each line up to its end, whatever the
        // cycle found.
        char joined[RecordLength + 1] = "";
        for (unsigned i = 0; i < PartialCount; ++i) std::strcat(joined, lines[i]);
        if (!WriteOutputLine(result, joined)) return 1;
        ++record;
        if (!loop.AfterLine()) return 1;
    }
}

// ---- The operation -------------------------------------------------------------------
// Opens the five partial files of the work directory's BD_TOVAR in the record
// order. False at the first that cannot be opened ("Нет файла:" and its
// path), with the ones opened before closed again.
static bool OpenParts(std::FILE* (&parts)[5]) {
    // On a file system that tells letter case apart the split's bd_tovar is
    // the directory meant.
    const std::string dir = JoinDirNoCase(WorkDirectory, "BD_TOVAR") + PathSeparator;
    for (unsigned i = 0; i < PartialCount; ++i) {
        char path[PathBufferSize];
        if (!JoinPathName(path, dir.c_str(), PartialLayouts[i].fileName)) {
            LogLine("Ошибка в имени файла");
        } else {
            parts[i] = OpenInputFile(path);
            if (parts[i]) continue;
            LogLine("Нет файла:");
            LogLine(path);
        }
        for (std::FILE*& part : parts) CloseFile(part);
        return false;
    }
    return true;
}

// The chosen result may be none of the five inputs under another name, and
// is locked while it is written when it exists already.
static bool AcceptMergeResult(std::FILE* (&parts)[5], const char* path, FileLock& lock) {
    for (std::FILE* part : parts)
        if (!AcceptResultBesideInput(path, IdentifyOpenFile(part))) return false;
    return LockExistingResult(lock, path);
}

int MergePartialFiles() {
    std::FILE* parts[PartialCount] = {};
    if (!OpenParts(parts)) return 1;
    // The title stays for every later result-file choice of the run.
    tk::SetResultDialogTitle("Результирующий файл");
    OutputFile result;
    FileLock lock;
    int code = 1;
    if (!ChooseResultFile("tov", result.path)) {
        LogLine("Отказ от выбора файла");
    } else if (AcceptMergeResult(parts, result.path, lock) && BeginOutput(result)) {
        LogLine("Преобразование '5' файлов в '1'");
        code = MergeRecordLoop(parts, result);
    }
    for (std::FILE*& part : parts) CloseFile(part);
    return code;
}
