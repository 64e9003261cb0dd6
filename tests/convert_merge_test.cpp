// The merge of the five partial files of bd_tovar into one common file, end
// to end through bdtovar-run: the log and the result file, byte for byte.

#include <gtest/gtest.h>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace {

// OperationOutput looks for this text by exact equality, so a difference of one blank would give
// an empty log.
const std::string MergeStart = "Преобразование 5 файлов 'TOV' в общий файл 'TOV'";
// Ends with a line feed so that a case can append the answer to the overwrite question.
const std::string MergeScenario = "group 3\nitem 2\npress execute\nopen bd_tovar/all.tov\n";

// The log up to the start of reading when all.tov does not exist yet; an existing one would add a
// question and its answer before the last line.
std::vector<std::string> MergeOpening() {
    return {MergeStart,
            "[dialog result Результирующий файл $W/bd_tovar *.tov|*.tov] bd_tovar/all.tov",
            "Файл результирующий:", "bd_tovar/all.tov", "Преобразование '5' файлов в '1'"};
}

// Works on its own copy of `a`, so shared pieces such as MergeOpening() can be extended without
// changing the caller's vector.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The end lines of one file that was read to its end without fault.
std::vector<std::string> FileEnded(const std::string& name, unsigned lines) {
    // The count is that of this one file: when sh.tov is a line short, its end lines say 2
    // although the other files hold 3.
    return {"Файл " + name + ". Из файла считано " + std::to_string(lines) + " зап.",
            "Файл " + name + " прочитан полностью", "Чтение выполнено успешно"};
}

// The end lines of all five files and the success line.
std::vector<std::string> AllEnded(unsigned lines) {
    std::vector<std::string> log;
    // kod.tov comes before sh.tov here, unlike in PartialFixtures. Logs are compared line by line,
    // so this order is part of what is tested.
    for (const char* name : {"num.tov", "kod.tov", "sh.tov", "name.tov", "opt.tov"})
        log = Joined(log, FileEnded(name, lines));
    log.push_back("Формирование единого файла успешно завершено");
    return log;
}

// The last 16 digits are price, department and taxes: 0000001250, 05 and 1200 here. R2 has status
// 0, which adds the deleted note for record 2 to a log, and R3 has department 16 with all four tax
// places filled.
const std::string R1 = Record('7', "4607001234567", "00000123", "Молоко 3,2%", "0000001250051200");
const std::string R2 = Record('0', "0000000000017", "00000017", "Хлеб", "0000000045000000");
const std::string R3 =
    Record('7', "2000000000015", "99999999", "Сыр «Российский»", "9999999999164321");

// R1, R2, R3 split, with one file's contents replaced.
PartialSet With(PartialSet set, std::string PartialSet::*file, const std::string& bytes) {
    // `set` is a copy, so the shared split stays intact, and calls can be nested to replace two
    // files in one case.
    set.*file = bytes;
    return set;
}

// One set of partial files with the log and result it must give. The log leaves out
// MergeOpening(), which is the same for all cases because none starts with an all.tov.
struct MergeCase {
    const char* what;
    PartialSet files;
    std::vector<std::string> log;  // after the opening lines
    std::string result;            // bd_tovar/all.tov afterwards (a failed merge writes none)
};

// Stands for a result file that does not exist. An empty string could not, since five empty files
// merge with success into an empty result.
const std::string Missing = "<missing>";

}  // namespace

// The cases of file contents, from the point where the result file is chosen.
TEST(Merge, CasesOfPartialFiles) {
    // Three good records as the base; a case replaces the contents of one or two files, so a fault
    // in its log comes from that replacement alone.
    const PartialSet split = SplitOf({R1, R2, R3});
    // Faulty contents do not stop the reading: faults of record 1 come before the deleted note of
    // record 2, and the failure follows only when num.tov has ended. Positions count from 1, so
    // the x in 46070012345x7 is at 12. Taxes 1102 repeat tax 1 in places 1 and 2 and give two
    // lines; 2202 has tax 2 in places 1, 2 and 4 and gives three. The short name is not filled up
    // again: its result line has 22 + 3 + 16 = 41 characters.
    const std::vector<MergeCase> cases = {
        {"the split of three records merges back; the deleted one is noted", split,
         Joined({"Файл num.tov. Запись 2 удаленная"}, AllEnded(3)), Lines({R1, R2, R3})},
        {"five empty files give an empty result", {}, AllEnded(0), ""},
        {"kod.tov one line longer than the others",
         With(split, &PartialSet::kod, split.kod + "00000001\r\n"),
         [] {
             // kod.tov still has a fourth line when the four others end, so they get end lines and
             // it does not. The first name in the list of lengths is expected as mum.tov, while
             // the end lines say num.tov; the comparison is exact, so both spellings matter.
             std::vector<std::string> log = {"Файл num.tov. Запись 2 удаленная"};
             log = Joined(log, FileEnded("num.tov", 3));
             log = Joined(log, FileEnded("sh.tov", 3));
             log = Joined(log, FileEnded("name.tov", 3));
             log = Joined(log, FileEnded("opt.tov", 3));
             return Joined(log, {"Выявлены различные длины исходных файлов",
                                 "Файл mum.tov закончился", "Файл kod.tov не закончился",
                                 "Файл sh.tov закончился", "Файл name.tov закончился",
                                 "Файл opt.tov закончился", "Операция не выполнена"});
         }(),
         Missing},
        {"sh.tov one line shorter",
         With(split, &PartialSet::sh, "4607001234567\r\n0000000000017\r\n"),
         Joined(
             Joined({"Файл num.tov. Запись 2 удаленная"}, FileEnded("sh.tov", 2)),
             {"Выявлены различные длины исходных файлов", "Файл mum.tov не закончился",
              "Файл kod.tov не закончился", "Файл sh.tov закончился", "Файл name.tov не закончился",
              "Файл opt.tov не закончился", "Операция не выполнена"}),
         Missing},
        {"taxes 1102: the second place's message names the file OP",
         With(split, &PartialSet::opt,
              "0000001250051102\r\n0000000045000000\r\n9999999999164321\r\n"),
         {"Файл opt.tov. Запись 1. Дублирующиеся налоги", "Файл OP. Запись 1. Дублирующиеся налоги",
          "Файл num.tov. Запись 2 удаленная", "Файл num.tov. Из файла считано 3 зап.",
          "Файл num.tov прочитан полностью", "Обнаружены ошибки", "Операция не выполнена"},
         Missing},
        {"three equal taxes give three lines, the second as OP",
         With(split, &PartialSet::opt,
              "0000001250052202\r\n0000000045000000\r\n9999999999164321\r\n"),
         {"Файл opt.tov. Запись 1. Дублирующиеся налоги", "Файл OP. Запись 1. Дублирующиеся налоги",
          "Файл opt.tov. Запись 1. Дублирующиеся налоги", "Файл num.tov. Запись 2 удаленная",
          "Файл num.tov. Из файла считано 3 зап.", "Файл num.tov прочитан полностью",
          "Обнаружены ошибки", "Операция не выполнена"},
         Missing},
        {"a kod.tov line of 5 digits reports positions 6 to 8",
         With(split, &PartialSet::kod, "00123\r\n00000017\r\n99999999\r\n"),
         {"Файл kod.tov. Запись 1, позиция 6. Недопустимый символ",
          "Файл kod.tov. Запись 1, позиция 7. Недопустимый символ",
          "Файл kod.tov. Запись 1, позиция 8. Недопустимый символ",
          "Файл num.tov. Запись 2 удаленная", "Файл num.tov. Из файла считано 3 зап.",
          "Файл num.tov прочитан полностью", "Обнаружены ошибки", "Операция не выполнена"},
         Missing},
        {"letters in sh.tov, an empty and a bad num.tov line",
         With(With(split, &PartialSet::sh, "46070012345x7\r\n0000000000017\r\n2000000000015\r\n"),
              &PartialSet::num, "\r\n0\r\nX\r\n"),
         {"Файл num.tov. Запись 1 некорректная",
          "Файл sh.tov. Запись 1, позиция 12. Недопустимый символ",
          "Файл num.tov. Запись 2 удаленная", "Файл num.tov. Запись 3 некорректная",
          "Файл num.tov. Из файла считано 3 зап.", "Файл num.tov прочитан полностью",
          "Обнаружены ошибки", "Операция не выполнена"},
         Missing},
        {"an opt.tov line with a letter, department 17 and tax 5",
         With(split, &PartialSet::opt,
              "00000012a0175000\r\n0000000045000000\r\n9999999999164321\r\n"),
         {"Файл opt.tov. Запись 1, позиция 9. Недопустимый символ",
          "Файл opt.tov. Запись 1, Недопустимый номер отдела",
          "Файл opt.tov. Запись 1. Недопустимый налог", "Файл num.tov. Запись 2 удаленная",
          "Файл num.tov. Из файла считано 3 зап.", "Файл num.tov прочитан полностью",
          "Обнаружены ошибки", "Операция не выполнена"},
         Missing},
        {"a short name.tov line is joined unchanged",
         With(split, &PartialSet::name, W("Чай\r\n") + split.name.substr(42)),
         Joined({"Файл num.tov. Запись 2 удаленная"}, AllEnded(3)),
         Lines({R1.substr(0, 22) + W("Чай") + R1.substr(62), R2, R3})},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ScenarioResult r = RunScenario(MergeScenario, PartialFixtures("bd_tovar/", c.files));
        // A merge that fails still ends the run with status 0; success and failure can be told
        // apart only by the log and the result file.
        EXPECT_EQ(r.status, 0) << r.Output();
        EXPECT_EQ(OperationOutput(r, MergeStart), Joined(MergeOpening(), c.log));
        // Existence is checked first so that a missing result and an empty one give different
        // values.
        EXPECT_EQ(r.Exists("bd_tovar/all.tov") ? r.Read("bd_tovar/all.tov") : Missing, c.result);
        // The input must come through unchanged, whether the merge succeeded or not.
        EXPECT_EQ(r.Read("bd_tovar/opt.tov"), c.files.opt);
    }
}

// Each kind of broken line in each of the five files, at record 2: that
// file's structure lines end the merge; record 1 has been written.
TEST(Merge, BrokenLineInEachFile) {
    const PartialSet split = SplitOf({R1, R2, R3});
    struct File {
        const char* name;
        std::string PartialSet::*member;
        // Held without its line end, since the breaks below differ in what they put after it. It
        // must be R2's own text, or faults of content would mix with the broken structure.
        std::string line2;  // record 2's line in that file
    };
    const std::vector<File> files = {
        {"num.tov", &PartialSet::num, "0"},
        {"kod.tov", &PartialSet::kod, "00000017"},
        {"sh.tov", &PartialSet::sh, "0000000000017"},
        {"name.tov", &PartialSet::name, R2.substr(22, 40)},
        {"opt.tov", &PartialSet::opt, "0000000045000000"},
    };
    for (const File& f : files) {
        const std::string first = (split.*f.member).substr(0, (split.*f.member).find("\r\n") + 2);
        struct Break {
            std::string bytes;
            std::string reason;
        };
        // In turn: the file stops right after the text, a line feed comes without its carriage
        // return, the line is one character too long, and the line is 300 characters long. The
        // last two must give the same reason, however far the limit is passed.
        const std::vector<Break> breaks = {
            {first + f.line2, "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)"},
            {first + f.line2 + "\n" + f.line2 + "\r\n",
             "Неожиданный конец файла (нет 0x0D в конце строки)"},
            {first + f.line2 + "7\r\n", "Превышена длина строки"},
            {first + std::string(300, '7') + "\r\n", "Превышена длина строки"},
        };
        for (const Break& b : breaks) {
            SCOPED_TRACE(std::string(f.name) + ": " + b.reason);
            const ScenarioResult r = RunScenario(
                MergeScenario, PartialFixtures("bd_tovar/", With(split, f.member, b.bytes)));
            // Only a line feed without carriage return in opt.tov is reported
            // without the file's name.
            const bool bare =
                std::string(f.name) == "opt.tov" && b.reason.find("0x0D в") != std::string::npos;
            // A broken line ends the merge at once. Unlike the faulty contents in
            // CasesOfPartialFiles, it leaves no end lines of files and no summary of errors in the
            // log.
            std::vector<std::string> log = MergeOpening();
            // Record 2 is deleted: its num.tov line is noted when it was read whole.
            if (std::string(f.name) != "num.tov") log.push_back("Файл num.tov. Запись 2 удаленная");
            // `bare` picks out the second break alone: the reason of the first has "0x0D 0x0A в",
            // which does not contain the searched "0x0D в".
            log.push_back(bare ? "Ошибка в файле в строке 2"
                               : "Файл " + std::string(f.name) + ". Ошибка в файле в строке 2");
            log.insert(log.end(), {b.reason, "Операция не выполнена"});
            EXPECT_EQ(OperationOutput(r, MergeStart), log);
            EXPECT_FALSE(r.Exists("bd_tovar/all.tov"));  // a failed merge writes no result
        }
    }
}

// Ways out before the loop, and where the five files are looked for.
TEST(Merge, FilesAndResultChoice) {
    // R2 is left out, so no deleted note appears and AllEnded(2) is all that follows the opening
    // lines of a successful case.
    const PartialSet split = SplitOf({R1, R3});
    const std::string done = Lines({R1, R3});
    // One way through the choice of files. An empty resultPath means that no result is read back,
    // so `result` then has no effect.
    struct Choice {
        const char* what;
        std::vector<Fixture> files;
        std::string scenario;
        std::vector<std::string> log;
        std::string resultPath;  // what the result file holds afterwards ("" none)
        std::string result;
    };
    std::vector<Fixture> withoutOpt = PartialFixtures("bd_tovar/", split);
    // Removes opt.tov, which PartialFixtures puts last; a change of that order would make this
    // case test another file.
    withoutOpt.pop_back();
    std::vector<Fixture> existing = PartialFixtures("bd_tovar/", split);
    // Contents that no merge could produce, so a kept file and a rewritten one cannot be confused.
    existing.push_back({"bd_tovar/all.tov", "keep\r\n"});
    // The logs fix the order of the steps: the five files are opened, the result is chosen, its
    // name is checked, and then overwriting is asked about. That is why the cases with a missing
    // file have no "open" line in their scenario: the run fails before the dialog. Name1.tov is
    // refused as name.tov, so the check is looser than equality of names. Each message is expected
    // twice, with two blanks in the log line where the message box shows a backslash and r.
    const std::vector<Choice> cases = {
        {"a missing opt.tov: the four others are closed, nothing is chosen",
         withoutOpt,
         "group 3\nitem 2\npress execute\n",
         {MergeStart, "Не могу открыть файл  ($W/bd_tovar/opt.tov)",
          "[message] Не могу открыть файл \\r($W/bd_tovar/opt.tov)",
          "Нет файла:", "$W/bd_tovar/opt.tov", "Операция не выполнена"},
         "",
         ""},
        {"no bd_tovar at all",
         {},
         "group 3\nitem 2\npress execute\n",
         {MergeStart, "Не могу открыть файл  ($W/BD_TOVAR/num.tov)",
          "[message] Не могу открыть файл \\r($W/BD_TOVAR/num.tov)",
          "Нет файла:", "$W/BD_TOVAR/num.tov", "Операция не выполнена"},
         "",
         ""},
        {"the directory written BD_TOVAR, as on Windows", PartialFixtures("BD_TOVAR/", split),
         "group 3\nitem 2\npress execute\nopen BD_TOVAR/all.tov\n",
         Joined({MergeStart,
                 "[dialog result Результирующий файл $W/BD_TOVAR *.tov|*.tov] BD_TOVAR/all.tov",
                 "Файл результирующий:", "BD_TOVAR/all.tov", "Преобразование '5' файлов в '1'"},
                AllEnded(2)),
         "BD_TOVAR/all.tov", done},
        {"the result dialog cancelled",
         PartialFixtures("bd_tovar/", split),
         "group 3\nitem 2\npress execute\nopen cancel\n",
         {MergeStart, "[dialog result Результирующий файл $W/bd_tovar *.tov|*.tov] cancel",
          "Отказ от выбора файла", "Операция не выполнена"},
         "",
         ""},
        {"a partial file's name as result",
         PartialFixtures("bd_tovar/", split),
         "group 3\nitem 2\npress execute\nopen bd_tovar/Name1.tov\n",
         {MergeStart,
          "[dialog result Результирующий файл $W/bd_tovar *.tov|*.tov] bd_tovar/Name1.tov",
          "Файл результирующий:", "bd_tovar/Name1.tov",
          "Выбран частный файл name.tov. Результирующий файл данное имя иметь не может!",
          "Отказ от выбора файла", "Операция не выполнена"},
         "",
         ""},
        {"an existing result kept on No",
         existing,
         MergeScenario + "no\n",
         {MergeStart,
          "[dialog result Результирующий файл $W/bd_tovar *.tov|*.tov] bd_tovar/all.tov",
          "Файл результирующий:", "bd_tovar/all.tov",
          "[question bd_tovar/all.tov] Файл уже существует. Переписать?", "[answer] no",
          "Отказ от выбора файла", "Операция не выполнена"},
         "bd_tovar/all.tov",
         "keep\r\n"},
        {"an existing result overwritten on Yes", existing, MergeScenario + "yes\n",
         Joined({MergeStart,
                 "[dialog result Результирующий файл $W/bd_tovar *.tov|*.tov] bd_tovar/all.tov",
                 "Файл результирующий:", "bd_tovar/all.tov",
                 "[question bd_tovar/all.tov] Файл уже существует. Переписать?", "[answer] yes",
                 "Преобразование '5' файлов в '1'"},
                AllEnded(2)),
         "bd_tovar/all.tov", done},
    };
    for (const Choice& c : cases) {
        SCOPED_TRACE(c.what);
        const ScenarioResult r = RunScenario(c.scenario, c.files);
        // Compared whole, so an extra question or a step out of order fails the case even if the
        // files end up right.
        EXPECT_EQ(OperationOutput(r, MergeStart), c.log) << r.Output();
        if (!c.resultPath.empty()) {
            EXPECT_EQ(r.Read(c.resultPath), c.result);
        }
        // Checked in every case, though one alone offers this name: the refused choice must not
        // leave a file behind.
        EXPECT_FALSE(r.Exists("bd_tovar/Name1.tov"));
        // The partial files are never changed.
        for (const Fixture& f : c.files) {
            // In the two cases with an existing all.tov the result is itself among the fixtures.
            // Yes rewrites it, and its contents have been compared above.
            if (f.path == c.resultPath) continue;
            EXPECT_EQ(r.Read(f.path), f.bytes) << f.path;
        }
    }
}

// At most 59999 records merge with success; at the 60000th the merge fails
// with its own length message and writes no result.
TEST(Merge, LengthLimit) {
    // The two counts lie on either side of the limit, so moving it by one record in either
    // direction fails one of them.
    for (unsigned count : {59999u, 60000u}) {
        SCOPED_TRACE(count);
        // The lines are written directly rather than through SplitOf, and are free of faults, so
        // the number of records is the one thing that can make the merge fail.
        PartialSet set;
        for (unsigned i = 0; i < count; ++i) {
            set.num += "7\r\n";
            set.sh += "4607001234567\r\n";
            set.kod += "00000123\r\n";
            // A name of one character is joined without filling, which gives result lines of 1 +
            // 13 + 8 + 1 + 16 = 39 characters.
            set.name += "x\r\n";
            set.opt += "0000001250051200\r\n";
        }
        const ScenarioResult r = RunScenario(MergeScenario, PartialFixtures("bd_tovar/", set));
        const auto log = OperationOutput(r, MergeStart);
        // Must be an ASSERT: with fewer than three lines, `log.end() - 3` below would point before
        // the start of the vector.
        ASSERT_GE(log.size(), 3u);
        const std::vector<std::string> tail(log.end() - 3, log.end());
        if (count == 59999) {
            // These are the last three lines of AllEnded, where opt.tov is the last file to report
            // its end.
            EXPECT_EQ(tail, (std::vector<std::string>{
                                "Файл opt.tov прочитан полностью", "Чтение выполнено успешно",
                                "Формирование единого файла успешно завершено"}));
        } else {
            // The general error line and the length message take the place of the end lines, so
            // going over the limit is not reported as files of different lengths.
            EXPECT_EQ(tail, (std::vector<std::string>{"Ошибка", "Превышены длины файлов",
                                                      "Операция не выполнена"}));
        }
        // For 59999 records this is 2459959 bytes. At 60000 the size must be 0 although 59999 good
        // records came before the failure: no partial result may stay.
        EXPECT_EQ(r.Read("bd_tovar/all.tov").size(), count == 59999 ? count * 41u : 0u);  // 39 characters and CR LF
    }
}
