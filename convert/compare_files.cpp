#include "convert/compare_files.h"

#include <cstdio>
#include <string>

#include "convert/repricing_document.h"
#include "operation/log.h"
#include "operation/read_progress.h"
#include "operation/record_loop.h"
#include "productdb/file_history.h"
#include "productdb/load_save.h"
#include "productdb/record_file.h"
#include "productdb/result_file.h"
#include "textio/descriptor_stream.h"
#include "textio/file_choice.h"
#include "textio/file_handle.h"
#include "textio/file_identity.h"
#include "textio/output_file.h"
#include "textio/result_target.h"
#include "toolkit/services.h"

// The progress bar over a comparison in the window: the file loaded first
// fills its first third, the other file the second, the walk and the lines
// it writes the last.
static constexpr int FirstLoadEnd = 33, SecondLoadEnd = 66;

// Loads the open file at `path` into `table` after the name checks of the
// record operations. False after the messages of a refusal or a failed load.
static bool LoadCompared(const FileHandle& file, const char* path, ProductTable& table) {
    return file && AcceptRecordFileName(path) &&
           LoadProductTable(file.get(), table) == OpSucceeded;
}

// Chooses one common file in the input dialog titled `title` and loads it.
static bool ChooseAndLoad(const char* title, const char* heading, char* path, ProductTable& table) {
    const FileHandle file(OpenOperationInput("tov", "", heading, path, {.title = title}));
    return LoadCompared(file, path, table);
}

// Loads the common file named on the command line, logged as a chosen one.
static bool OpenAndLoad(const char* heading, const char* path, ProductTable& table) {
    LogLine(heading);
    LogLine(path);
    const FileHandle file(OpenInputFile(path));
    return LoadCompared(file, path, table);
}

// Loads the version `id` from the history of the common file `path` as the
// earlier file, logged by its path in the history; its file is opened as
// the history opens it (a regular file, never a link).
static bool LoadVersion(const char* path, const std::string& id, ProductTable& table) {
    const std::string versionPath = VersionPath(path, id);
    LogLine("Файл прежний:");
    LogLine(versionPath.c_str());
    const FileHandle file(ReadStreamOf(OpenVersion(path, id)));
    if (!file) {
        LogLinef("Версия %s не найдена", id.c_str());
        return false;
    }
    return LoadProductTable(file.get(), table) == OpSucceeded;
}

namespace {

// The window's change lines: the memo and the result file, the memo's in
// blocks of one pump each (the walk itself still pumps at its pacing points).
struct MemoAndFile : ChangeSink {
    OutputFile& out;
    LogBlocks blocks{RecordLoopSteps::PaceBound(LoopVariant::Processing)};
    explicit MemoAndFile(OutputFile& out) : out(out) {}
    bool Line(const char* text) override {
        LogLine(text);
        return WriteOutputLine(out, text);
    }
};

}  // namespace

// False, after the refusal, when `path` is one of the two compared files
// (under any name): writing it would destroy what the comparison read.
static bool AcceptBesideInputs(const char* path, const char* earlier, const char* later) {
    return AcceptResultBesideInput(path, IdentifyPath(earlier)) &&
           AcceptResultBesideInput(path, IdentifyPath(later));
}

// The comparison into a chosen result text file, put under its name only
// when it is complete.
static OpResult CompareIntoResultFile(Comparison& comparison, const char* earlier, const char* later,
                                      char* resultPath, ComparisonCounts& counts) {
    OutputFile result;
    if (!ChooseResultFile("txt", result.path, "Сохранить результат сравнения")) {
        LogLine("Отказ от создания файла");
        return OpFailed;
    }
    if (!AcceptBesideInputs(result.path, earlier, later) || !BeginOutput(result)) return OpFailed;
    MemoAndFile sink(result);
    if (comparison.Walk(sink, counts) != OpSucceeded || !CommitOutput(result)) return OpFailed;
    std::snprintf(resultPath, PathBufferSize, "%s", result.path);
    return OpSucceeded;
}

// The question after a comparison with price changes or additions, and on
// Yes the print dialog; a PDF file is never one of the inputs or the result
// text file.
static OpResult OfferPrinting(const Comparison& comparison, const char* earlier, const char* later,
                              const char* resultPath) {
    if (tk::AskUser("Сформировать акт переоценки и ценники?", "Запрос выполнения", tk::YesNo) !=
        tk::IdYes)
        return OpSucceeded;
    return OfferRepricingDocument(comparison, earlier, later, [&](const char* pdf) {
        return AcceptBesideInputs(pdf, earlier, later) &&
               AcceptResultBesideInput(pdf, IdentifyPath(resultPath));
    });
}

// The comparison of the two loaded files into the result file, then the
// question about the act and the tags.
static OpResult CompareLoadedFiles(Comparison& comparison, const char* earlier, const char* later) {
    char resultPath[PathBufferSize];
    if (!comparison.IndexBoth(earlier, later)) return OpFailed;
    ComparisonCounts counts;
    const ProgressStage walk(SecondLoadEnd, 100);
    if (CompareIntoResultFile(comparison, earlier, later, resultPath, counts) != OpSucceeded) return OpFailed;
    // Printing needs a display's fonts; without a printer there is nothing to
    // offer. Added records alone still have their tags.
    if (counts.repriced + counts.added > 0 && tk::CurrentPrinter() &&
        OfferPrinting(comparison, earlier, later, resultPath) != OpSucceeded)
        return OpFailed;
    LogLine("Сравнение успешно завершено");
    return OpSucceeded;
}

// Both files go into the comparison's own tables.
OpResult CompareCommonFiles() {
    char earlier[PathBufferSize], later[PathBufferSize];
    Comparison comparison;
    {
        const ProgressStage first(0, FirstLoadEnd);
        if (!ChooseAndLoad("Прежний файл (что сейчас в ЮРМ)", "Файл прежний:", earlier, comparison.Earlier()) ||
            !comparison.IndexEarlier(earlier))
            return OpFailed;
    }
    {
        const ProgressStage second(FirstLoadEnd, SecondLoadEnd);
        if (!ChooseAndLoad("Новый файл", "Файл новый:", later, comparison.Later())) return OpFailed;
    }
    return CompareLoadedFiles(comparison, earlier, later);
}

OpResult CompareWithLastCheckedVersion() {
    char later[PathBufferSize];
    Comparison comparison;
    {
        const ProgressStage first(0, FirstLoadEnd);
        if (!ChooseAndLoad("Новый файл", "Файл новый:", later, comparison.Later())) return OpFailed;
    }
    VersionLine ready;
    if (!NewestReadyVersion(later, ready)) {
        NotifyUser("У файла нет версии, отмеченной как готовая к загрузке");
        return OpFailed;
    }
    {
        const ProgressStage second(FirstLoadEnd, SecondLoadEnd);
        if (!LoadVersion(later, ready.id, comparison.Earlier())) return OpFailed;
    }
    return CompareLoadedFiles(comparison, VersionPath(later, ready.id).c_str(), later);
}

OpResult CompareVersionWithPresent(const char* path, const std::string& id) {
    Comparison comparison;
    {
        const ProgressStage first(0, FirstLoadEnd);
        if (!LoadVersion(path, id, comparison.Earlier())) return OpFailed;
    }
    {
        const ProgressStage second(FirstLoadEnd, SecondLoadEnd);
        if (!OpenAndLoad("Файл новый:", path, comparison.Later())) return OpFailed;
    }
    return CompareLoadedFiles(comparison, VersionPath(path, id).c_str(), path);
}

ComparisonStatus CompareFilesCommand(const char* earlierPath, const char* laterPath,
                                     const tk::PrintTarget* print, ChangeSink& sink) {
    const char* pdfPath = print ? print->pdfPath : nullptr;
    if (pdfPath && (!AcceptResultTarget(pdfPath) || !AcceptBesideInputs(pdfPath, earlierPath, laterPath)))
        return ComparisonFailed;
    Comparison comparison;
    if (!OpenAndLoad("Файл прежний:", earlierPath, comparison.Earlier()) ||
        !OpenAndLoad("Файл новый:", laterPath, comparison.Later()) || !comparison.IndexBoth(earlierPath, laterPath))
        return ComparisonFailed;
    ComparisonCounts counts;
    if (comparison.Walk(sink, counts) != OpSucceeded) return ComparisonFailed;
    if (print && PrintRepricingDocument(comparison, earlierPath, laterPath, *print) != OpSucceeded)
        return ComparisonFailed;
    return counts.AnyChange() ? FilesDiffer : FilesAlike;
}
