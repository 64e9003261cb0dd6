#include "convert/version_history.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "convert/compare_files.h"
#include "convert/file_comparison.h"
#include "operation/log.h"
#include "operation/record_loop.h"
#include "productdb/file_history.h"
#include "productdb/load_save.h"
#include "productdb/record_file.h"
#include "productdb/version_restore.h"
#include "textio/descriptor_stream.h"
#include "textio/file_choice.h"
#include "textio/file_handle.h"
#include "toolkit/list_dialog.h"
#include "toolkit/services.h"

namespace {

enum Button { CompareButton, RestoreButton, CloseButton };

// The change lines of a count are not shown anywhere.
struct NoLines : ChangeSink {
    bool Line(const char*) override { return true; }
};

// Loads a version (or with an empty id the present file) into `table`, its
// lines given to `quiet`; false when it cannot be read.
bool LoadQuietly(const char* path, const std::string& id, ProductTable& table, const LineSink& quiet) {
    const FileHandle file(id.empty() ? TryOpenInput(path) : ReadStreamOf(OpenVersion(path, id)));
    if (!file) return false;
    return LoadProductTable(file.get(), table, quiet) == OpSucceeded;
}

// The change column of every version, newest first: each against the next
// newer one, which is in the later table when its turn comes (a version with the
// same digest as that one is the same contents and is not read again). A
// pair that cannot be compared (a file unreadable, a code repeated) shows
// "—". The memo gets no line of these loads and walks; false when the
// operator interrupted them (logged).
bool ChangeSizes(const char* path, const std::vector<VersionLine>& versions, std::vector<std::string>& sizes) {
    // The lines of the loads and walks are shown nowhere; an abort among them
    // ends the column.
    bool interrupted = false;
    const LineSink quiet = [&interrupted](const char* text) {
        interrupted = interrupted || std::strcmp(text, OperatorAbortText) == 0;
    };
    {
        Comparison comparison(quiet);
        bool newer = LoadQuietly(path, "", comparison.Later(), quiet);
        const std::string* newerDigest = nullptr;
        for (const VersionLine& version : versions) {
            if (interrupted) break;
            if (newer && newerDigest && *newerDigest == version.sha256) {
                sizes.push_back(ChangeSizeText(0, 0, 0));
                continue;
            }
            const bool older = LoadQuietly(path, version.id, comparison.Earlier(), quiet);
            ComparisonCounts counts;
            NoLines none;
            const bool compared = newer && older && comparison.IndexBoth(path, path) &&
                                  comparison.Walk(none, counts) == OpSucceeded;
            sizes.push_back(compared ? ChangeSizeText(counts.added, counts.removed, counts.repriced) : "—");
            if (older) comparison.Later() = comparison.Earlier();
            newer = older;
            newerDigest = &version.sha256;
        }
    }
    if (interrupted) LogLine(OperatorAbortText);
    return !interrupted;
}

tk::ListDialog HistoryDialog(const char* path, const std::vector<VersionLine>& versions,
                             const std::vector<std::string>& sizes, int selected) {
    tk::ListDialog dialog;
    dialog.caption = std::string("История версий: ") + path;
    dialog.headings = {"Дата и время", "Записей", "Отметка", "Изменения"};
    for (size_t i = 0; i < versions.size(); ++i)
        dialog.rows.push_back({VersionTimeText(versions[i].id), std::to_string(versions[i].records),
                               versions[i].ready ? "готов к загрузке" : "", sizes[i]});
    dialog.buttons = {{"compare", "Сравнить с текущим", true},
                      {"restore", "Восстановить", true},
                      {"close", "Закрыть", false}};
    dialog.selected = selected < static_cast<int>(versions.size()) ? selected : 0;
    return dialog;
}

// The question before a restore; true on Yes.
bool ConfirmRestore(const VersionLine& version) {
    char question[200];
    std::snprintf(question, sizeof question,
                  "Восстановить версию от %s? Текущее содержимое будет сохранено в истории.",
                  VersionTimeText(version.id).c_str());
    return tk::AskUser(question, "Запрос выполнения", tk::YesNo, tk::AskDefault::No) == tk::IdYes;
}

}  // namespace

std::string ChangeSizeText(uint32_t added, uint32_t removed, uint32_t repriced) {
    char text[64];
    std::snprintf(text, sizeof text, "+%u –%u, цены: %u", added, removed, repriced);
    return text;
}

OpResult ShowVersionHistory() {
    char path[PathBufferSize];
    {
        const FileHandle file(OpenOperationInput("tov", "", "Файл:", path));
        if (!file || !AcceptRecordFileName(path)) return OpFailed;
    }
    for (int selected = 0;;) {
        const std::vector<VersionLine> versions = ListVersions(path);
        if (versions.empty()) {
            LogLine("У файла нет сохраненных версий");
            return OpSucceeded;
        }
        std::vector<std::string> sizes;
        if (!ChangeSizes(path, versions, sizes)) return OpFailed;
        const tk::ListAnswer answer = tk::RunListDialog(HistoryDialog(path, versions, sizes, selected));
        if (answer.button == CloseButton || answer.row < 0 || answer.row >= static_cast<int>(versions.size()))
            return OpSucceeded;
        const VersionLine& chosen = versions[static_cast<size_t>(answer.row)];
        selected = answer.row;
        OpResult done = OpSucceeded;
        if (answer.button == CompareButton) {
            done = CompareVersionWithPresent(path, chosen.id);
        } else if (ConfirmRestore(chosen)) {
            done = RestoreVersion(path, chosen.id);
            // The replaced contents are the newest version now: the chosen
            // one has moved down a row.
            if (done == OpSucceeded) ++selected;
        }
        if (done != OpSucceeded) LogOperationNotDone();
    }
}
