#include "app/check_command.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "checks/file_kind.h"
#include "checks/preflight_check.h"
#include "productdb/file_history.h"
#include "textio/cp1251.h"
#include "textio/regular_file.h"
#include "textio/terminal.h"
#include "toolkit/headless_backend.h"

namespace {

constexpr int AllFit = 0, NotFit = 1, Unusable = 2;

// Messages go to standard error; nobody answers (a question is cancelled).
class CheckBackend : public tk::HeadlessBackend {
public:
    void ShowModalMessage(std::string_view text) override {
        std::fprintf(stderr, "%s\n", Cp1251ToUtf8(text).c_str());
    }
    int AskUser(std::string_view, std::string_view, tk::AskKind, tk::AskDefault) override {
        return tk::IdCancel;
    }
};

void Refuse(const std::string& path, const std::string& reason) {
    std::fflush(stdout);  // keeps the order of what was said about earlier files
    std::fprintf(stderr, "bdtovar-run check: %s: %s\n", path.c_str(), reason.c_str());
}

// Why the file's name is not that of a common file, or empty when it is.
std::string NameRefusal(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
    const FileKind kind = DecideFileKind(base.c_str(), ext.c_str());
    if (kind == FileKind::Common) return "";
    if (kind == FileKind::Spr) return "an 'SPR' catalogue, not a common file";
    if (IsPartialKind(kind))
        return std::string("a partial file (") + PartialLayoutOf(kind).fileName + "), not a common file";
    return "not a common file (its extension is not 'tov')";
}

// Opens the file for reading without ever waiting: a FIFO or a device is
// seen for what it is and refused. nullptr, after saying why, when the file
// cannot be checked.
std::FILE* OpenFileToCheck(const std::string& path) {
    ReadRefusal refusal;
    std::FILE* file = OpenRegularPath(path.c_str(), refusal);
    if (file) return file;
    switch (refusal) {
        case ReadRefusal::CannotOpen: Refuse(path, std::strerror(errno)); break;
        case ReadRefusal::Directory: Refuse(path, "a directory, not a file"); break;
        case ReadRefusal::NotRegular: Refuse(path, "not a regular file"); break;
    }
    return nullptr;
}

// One JSON text a line; bytes of the path that are no UTF-8 are replaced,
// so that every line stays JSON.
void PrintJson(const nlohmann::ordered_json& object) {
    std::printf("%s\n", object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
}

// The finding objects of one file: one object whose values are replaced for
// each finding, so that printing many findings builds no object anew.
class FindingJson {
public:
    explicit FindingJson(const std::string& path)
        : object_{{"file", path}, {"record", 0}, {"rule", ""}, {"severity", ""}, {"message", ""}} {}

    void Print(const Finding& finding) {
        object_["record"] = finding.record;
        object_["rule"] = FindingRuleName(finding.rule);
        object_["severity"] = FindingSeverityName(finding.severity);
        object_["message"].get_ref<std::string&>() = Cp1251ToUtf8(finding.message);
        if (finding.first != 0)
            object_["first"] = finding.first;
        else
            object_.erase("first");
        PrintJson(object_);
    }

private:
    nlohmann::ordered_json object_;
};

void PrintSummaryJson(const std::string& path, const PreflightTally& tally, bool ready) {
    PrintJson({{"file", path},
               {"records", tally.records},
               {"active", tally.active},
               {"deleted", tally.deleted},
               {"instore", tally.inStore},
               {"short", tally.shortCodes},
               {"nobarcode", tally.noBarcode},
               {"errors", tally.errors},
               {"warnings", tally.warnings},
               {"ready", ready}});
}

// One line of the text form, as UTF-8.
void PrintLine(const char* text) { std::printf("%s\n", Cp1251ToUtf8(text).c_str()); }

// One file: its findings and summary on standard output. Gives its status.
int CheckOneFile(const std::string& path, bool json) {
    const std::string refusal = NameRefusal(path);
    if (!refusal.empty()) {
        Refuse(path, refusal);
        return Unusable;
    }
    std::FILE* file = OpenFileToCheck(path);
    if (!file) return Unusable;

    // In the text form the findings and the summary are printed as the memo
    // shows them; in the JSON form the finding and summary objects say it.
    if (!json) std::printf("%s\n", path.c_str());
    FindingJson findingJson(path);
    // Progress only for a person watching: on standard error, when it is a
    // terminal; standard output stays the findings alone.
    const bool watched = StandardErrorIsTerminal();
    PreflightRun run;
    const PreflightEnd end = RunPreflight(
        file, run,
        [json, &findingJson](const Finding& finding) {
            if (json)
                findingJson.Print(finding);
            else
                PrintLine(finding.message);
        },
        [watched](const char* text) {
            if (watched) std::fprintf(stderr, "%s\n", Cp1251ToUtf8(text).c_str());
        });
    if (std::ferror(file) != 0) {
        std::fclose(file);
        Refuse(path, "read error");
        return Unusable;
    }
    const PreflightTally& tally = run.Totals();
    const bool ready = end == PreflightEnd::Complete && ReadyForLoading(tally);
    // The history keeps the mark of exactly the contents checked.
    std::string programPath;
    if (ready && Utf8ToCp1251(path, programPath)) MarkContentsReady(programPath.c_str(), fileno(file));
    std::fclose(file);
    if (json)
        PrintSummaryJson(path, tally, ready);
    else if (end == PreflightEnd::Complete)
        WritePreflightSummary(tally, PrintLine);
    return ready ? AllFit : NotFit;
}

}  // namespace

int RunCheckCommand(int argc, char** argv) {
    int first = 2;
    const bool json = argc > first && std::strcmp(argv[first], "--json") == 0;
    if (json) ++first;
    if (first >= argc) {
        std::fprintf(stderr, "usage: bdtovar-run check [--json] FILE...\n");
        return Unusable;
    }
    CheckBackend backend;
    tk::SetBackend(&backend);
    int status = AllFit;
    for (int i = first; i < argc; ++i) status = std::max(status, CheckOneFile(argv[i], json));
    tk::SetBackend(nullptr);
    // A script must not take lost output for a verdict.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "bdtovar-run check: cannot write the standard output\n");
        return Unusable;
    }
    return status;
}
