// `bdtovar-run check [--json] FILE...` end to end: the text form, the JSON
// Lines read back with a JSON parser, and every exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/checks_scenario.h"
#include "tests/test_backend.h"

namespace {

using Lines = std::vector<std::string>;
using nlohmann::json;

// Both carry a valid check digit. The second is an 8-digit code, 73513537, padded on the left with
// five zeros to the 13 places of the field. The summaries below expect it to count neither as
// short nor as in-store nor as missing.
const std::string Ean13 = "9780471117094", Ean8 = "0000073513537";
// Builds an active record (status '7') that raises no finding with its default name and price. A
// test spoils one field at a time by passing an empty name, a zero price or a repeated code.
std::string R(const std::string& barcode, const std::string& code, const std::string& name = "Чай",
              const std::string& price = "0000001250") {
    return Rec('7', barcode, code, name, price);
}

// Record 2 has an empty name and a zero price, which gives two warnings and no error, so the file
// still counts as ready.
const std::string FitFile = CrLf({R(Ean13, "00000001"), R(Ean8, "00000002", "", "0000000000")});
const std::string UnfitFile = CrLf({R(Ean13, "00000001"), "$$$CLR", R(Ean13, "00000001")});

// The order is part of the expectation: for the same record the zero price is reported before the
// empty name, and the totals follow the findings.
const Lines FitLines = {"Запись 2. Нулевая цена", "Запись 2. Пустое наименование",
                        "Записей: 2, действующих: 2, удаленных: 0",
                        "Штрих-кодов: внутренних 0, коротких 0, без штрих-кода 0",
                        "Ошибок: 0, предупреждений: 2", "Файл готов к загрузке в ЮРМ"};
// The clear command is logged without a record number and adds to neither total at the end: the 2
// errors are the two repeats, and the warnings stay at 0.
const Lines UnfitLines = {"Присутствует команда требования очистки старой БД перед загрузкой новой БД",
                          "Запись 3. Код 00000001 повторяет запись 1",
                          "Запись 3. Штрих-код 9780471117094 повторяет запись 1",
                          "Записей: 2, действующих: 2, удаленных: 0",
                          "Штрих-кодов: внутренних 0, коротких 0, без штрих-кода 0",
                          "Ошибок: 2, предупреждений: 0", "Файл не готов к загрузке в ЮРМ"};

TEST(CheckCommand, TextFormPrintsEachPathAndTheMemoLines) {
    // The fit file comes first, so the status of 1 shows that a later good or bad result is
    // combined with the earlier one and that one unfit file is enough. The second path lies in a
    // subdirectory and must be printed as it was given.
    const ScenarioResult r = RunCommandLine({"check", "fit.tov", "bd/unfit.tov"},
                                            {{"fit.tov", FitFile}, {"bd/unfit.tov", UnfitFile}});
    EXPECT_EQ(r.status, 1);
    Lines expected = {"fit.tov"};
    expected.insert(expected.end(), FitLines.begin(), FitLines.end());
    // Nothing separates the two reports except the path line that opens each of them.
    expected.push_back("bd/unfit.tov");
    expected.insert(expected.end(), UnfitLines.begin(), UnfitLines.end());
    EXPECT_EQ(r.lines, expected);
    EXPECT_EQ(r.errors, "");
}

// A long file gives no progress lines: not among the findings on standard
// output, and not on standard error when it is no terminal.
TEST(CheckCommand, ProgressOnlyForATerminal) {
    // NumberedRec gives every line its own number, so 2500 records raise no repeats and the status
    // can be 0.
    std::string bytes;
    for (unsigned r = 1; r <= 2500; ++r) bytes += NumberedRec(r) + "\r\n";
    const ScenarioResult r = RunCommandLine({"check", "long.tov"}, {{"long.tov", bytes}});
    EXPECT_EQ(r.status, 0) << r.errors;
    // Searching backwards from position 0 matches only at the start of the line, so this is a
    // prefix test; npos means that the line is not a progress line.
    for (const std::string& line : r.lines) EXPECT_EQ(line.rfind("Обработана запись", 0), std::string::npos) << line;
    EXPECT_EQ(r.errors, "");
}

// Reads each output line as a JSON text of its own, which is what makes the output JSON Lines: an
// object spread over two lines, or two objects on one line, would fail here.
std::vector<json> ParseLines(const ScenarioResult& r) {
    std::vector<json> objects;
    for (const std::string& line : r.lines) {
        objects.push_back(json::parse(line));  // throws, failing the test, on anything but one JSON text
        EXPECT_TRUE(objects.back().is_object()) << line;
    }
    return objects;
}

TEST(CheckCommand, JsonLinesOfFindingsAndSummaries) {
    const ScenarioResult r = RunCommandLine({"check", "--json", "fit.tov", "unfit.tov"},
                                            {{"fit.tov", FitFile}, {"unfit.tov", UnfitFile}});
    EXPECT_EQ(r.status, 1);
    const std::vector<json> got = ParseLines(r);
    // The findings of a file come before its summary, and the files follow the order of the
    // arguments. Only the two repeats carry "first", the number of the earlier record. The clear
    // command has the severity "note", which the summary counts neither as an error nor as a
    // warning.
    const std::vector<json> expected = {
        {{"file", "fit.tov"}, {"record", 2}, {"rule", "zero-price"}, {"severity", "warning"},
         {"message", "Запись 2. Нулевая цена"}},
        {{"file", "fit.tov"}, {"record", 2}, {"rule", "blank-name"}, {"severity", "warning"},
         {"message", "Запись 2. Пустое наименование"}},
        {{"file", "fit.tov"}, {"records", 2}, {"active", 2}, {"deleted", 0}, {"instore", 0}, {"short", 0},
         {"nobarcode", 0}, {"errors", 0}, {"warnings", 2}, {"ready", true}},
        {{"file", "unfit.tov"}, {"record", 2}, {"rule", "clear-command"}, {"severity", "note"},
         {"message", "Присутствует команда требования очистки старой БД перед загрузкой новой БД"}},
        {{"file", "unfit.tov"}, {"record", 3}, {"rule", "code-repeat"}, {"severity", "error"},
         {"message", "Запись 3. Код 00000001 повторяет запись 1"}, {"first", 1}},
        {{"file", "unfit.tov"}, {"record", 3}, {"rule", "barcode-repeat"}, {"severity", "error"},
         {"message", "Запись 3. Штрих-код 9780471117094 повторяет запись 1"}, {"first", 1}},
        {{"file", "unfit.tov"}, {"records", 2}, {"active", 2}, {"deleted", 0}, {"instore", 0}, {"short", 0},
         {"nobarcode", 0}, {"errors", 2}, {"warnings", 0}, {"ready", false}},
    };
    // This compares parsed objects, and json keeps its keys sorted, so a different order of fields
    // in the output would go unnoticed here.
    EXPECT_EQ(got, expected);
    // The fields of a finding in the documented order.
    ASSERT_GE(r.lines.size(), 5u);
    // The raw text is needed to check the field order. Index 4 is the code repeat: two findings
    // and a summary for fit.tov, then the clear command, come before it. The 40 characters end
    // just after the first letter of "code-repeat".
    EXPECT_EQ(r.lines[4].substr(0, 40), R"({"file":"unfit.tov","record":3,"rule":"c)");
}

TEST(CheckCommand, JsonOfARunEndedByALineError) {
    // The second line, "7123", has no line end. The one fault is reported as two findings under
    // the same rule, so the summary has 2 errors but only 1 record, and it is still printed after
    // the run has stopped early.
    const ScenarioResult r = RunCommandLine({"check", "--json", "a.tov"},
                                            {{"a.tov", CrLf({R(Ean13, "00000001")}) + "7123"}});
    EXPECT_EQ(r.status, 1);
    const std::vector<json> got = ParseLines(r);
    const std::vector<json> expected = {
        {{"file", "a.tov"}, {"record", 2}, {"rule", "file"}, {"severity", "error"},
         {"message", "Ошибка в файле в строке 2"}},
        {{"file", "a.tov"}, {"record", 2}, {"rule", "file"}, {"severity", "error"},
         {"message", "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)"}},
        {{"file", "a.tov"}, {"records", 1}, {"active", 1}, {"deleted", 0}, {"instore", 0}, {"short", 0},
         {"nobarcode", 0}, {"errors", 2}, {"warnings", 0}, {"ready", false}},
    };
    EXPECT_EQ(got, expected);
}

// A file name that is no UTF-8 still gives JSON a parser reads.
TEST(CheckCommand, JsonOfANameThatIsNoUtf8) {
    const std::string name = "\xE0\xE1.tov";  // Windows-1251 bytes
    const ScenarioResult r = RunCommandLine({"check", "--json", name}, {{name, FitFile}});
    EXPECT_EQ(r.status, 0);
    const std::vector<json> got = ParseLines(r);
    // Two warnings and the summary, so index 2 is the summary. The assertion stops the test before
    // a shorter output could be indexed out of range.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2]["ready"], true);
    EXPECT_EQ(got[2]["file"], "\xEF\xBF\xBD\xEF\xBF\xBD.tov");  // each bad byte replaced
}

// A FIFO outside the work directory (fixtures are plain files).
struct Fifo {
    std::string path;
    Fifo() {
        // The process number keeps test processes that run at the same time from sharing a name.
        path = (std::filesystem::temp_directory_path() / ("bdtovar-fifo-" + std::to_string(getpid()) + ".tov"))
                   .string();
        // mkfifo fails when the path exists, so a leftover from an ended process with the same
        // number is removed first.
        unlink(path.c_str());
        // An empty path marks the failure: the test asserts on it, and the destructor then has
        // nothing to remove.
        if (mkfifo(path.c_str(), 0600) != 0) path.clear();
    }
    ~Fifo() {
        if (!path.empty()) unlink(path.c_str());
    }
};

TEST(CheckCommand, ExitStatusOfEveryKindOfFile) {
    Fifo fifo;
    ASSERT_FALSE(fifo.path.empty());
    // The statuses in the table: 0 when every file is fit, warnings included; 1 when a file was
    // checked and is not fit; 2 for wrong usage or a file that could not be checked. The highest
    // one wins, so fit.tov together with missing.tov gives 2.
    struct Case {
        const char* what;
        Lines args;
        int status;
        std::string error;  // standard error holds it ("" when it must be empty)
    } cases[] = {
        {"a fit file", {"check", "fit.tov"}, 0, ""},
        {"fit with warnings, JSON", {"check", "--json", "fit.tov"}, 0, ""},
        {"a file not fit", {"check", "unfit.tov"}, 1, ""},
        {"a line error", {"check", "broken.tov"}, 1, ""},
        {"no file", {"check"}, 2, "usage: bdtovar-run check [--json] FILE..."},
        {"no file after --json", {"check", "--json"}, 2, "usage: bdtovar-run check [--json] FILE..."},
        {"a missing file", {"check", "missing.tov"}, 2, "bdtovar-run check: missing.tov: No such file or directory"},
        {"a directory", {"check", "dir.tov"}, 2, "bdtovar-run check: dir.tov: a directory, not a file"},
        {"a FIFO, never waited on", {"check", fifo.path}, 2, fifo.path + ": not a regular file"},
        {"an 'SPR' catalogue", {"check", "a.spr"}, 2, "a.spr: an 'SPR' catalogue, not a common file"},
        {"a partial file", {"check", "KOD2.tov"}, 2, "KOD2.tov: a partial file (kod.tov), not a common file"},
        {"another extension", {"check", "a.txt"}, 2, "a.txt: not a common file (its extension is not 'tov')"},
        {"the worst file counts: fit and missing", {"check", "fit.tov", "missing.tov"}, 2, "missing.tov"},
        {"unfit and fit", {"check", "unfit.tov", "fit.tov"}, 1, ""},
    };
    // The trailing slash makes dir.tov a directory. a.txt has the bytes of the fit file, so only
    // its extension can be the reason for refusing it. KOD2.tov must be taken for the partial file
    // kod.tov in spite of its capitals and the digit. broken.tov ends its line with 0x0A alone.
    const std::vector<Fixture> files = {{"fit.tov", FitFile},   {"unfit.tov", UnfitFile}, {"broken.tov", "7\n"},
                                        {"dir.tov/", ""},       {"a.spr", "1;2\r\n"},     {"KOD2.tov", "00000001\r\n"},
                                        {"a.txt", FitFile}};
    for (const Case& c : cases) {
        const ScenarioResult r = RunCommandLine(c.args, files);
        EXPECT_EQ(r.status, c.status) << c.what;
        // An empty text demands silence on standard error; otherwise it is enough that the output
        // contains the text, so the usage line or the program's prefix may surround it.
        if (c.error.empty())
            EXPECT_EQ(r.errors, "") << c.what;
        else
            EXPECT_NE(r.errors.find(c.error), std::string::npos) << c.what << ": " << r.errors;
    }
}

TEST(CheckCommand, OutputThatCannotBeWrittenIsNoVerdict) {
    // The first run proves that the file is fit and leaves a directory holding it, so the second
    // run can differ only in where its output goes.
    const ScenarioResult r = RunCommandLine({"check", "fit.tov"}, {{"fit.tov", FitFile}});
    ASSERT_EQ(r.status, 0);
    // Every write to /dev/full fails with "no space left". BDTOVAR_RUN must be a string literal,
    // because it is joined to the texts beside it by the compiler.
    const std::string command = std::string("cd '") + r.dir + "' && " BDTOVAR_RUN " check fit.tov >/dev/full 2>/dev/null";
    const int status = std::system(command.c_str());
    // system returns a wait status, not an exit code. The code can be taken out of it only after a
    // normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    // The verdict would have been 0, but a caller that got no report must not read success from
    // the status.
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

// The missing file is named first, so a run that stopped at it would print nothing. The first line
// on standard output is already fit.tov: the missing path gets no heading there.
TEST(CheckCommand, AnUnreadableFileDoesNotHideTheOthers) {
    const ScenarioResult r = RunCommandLine({"check", "missing.tov", "fit.tov"}, {{"fit.tov", FitFile}});
    EXPECT_EQ(r.status, 2);
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.front(), "fit.tov");
    EXPECT_EQ(r.lines.back(), "Файл готов к загрузке в ЮРМ");
}

}  // namespace
