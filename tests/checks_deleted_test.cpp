// "4.Удаленные записи" end to end: the count, the question, the purge with
// bak file, and what every file holds afterwards (never a tmp file).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/checks_scenario.h"
#include "tests/test_backend.h"

namespace {

using Lines = std::vector<std::string>;

const std::string Path = "bd_tovar/a.tov", Tmp = "bd_tovar/a.tmp", Bak = "bd_tovar/a.bak";
const std::string Clear = "Присутствует команда требования очистки старой БД перед загрузкой новой БД";
// Stands for "no such file" in the comparisons, so that an absent file differs from an empty one.
const std::string Missing = "<missing>";

Lines Cat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
// n chooses only the last digit of the barcode, so R(1) and R(11) are the same record. The code is
// the default in all of them; this check reports no repeats, so that does no harm here.
std::string R(unsigned n, char status = '7') { return Rec(status, "460700123456" + std::to_string(n % 10)); }
std::string Deleted(unsigned n) { return "Запись " + std::to_string(n) + " помечена как удаленная"; }
// What the counting pass logs: the given lines, the number of lines read and the conclusion. An
// empty list selects the conclusion that there are no deleted records, after which no question
// follows. The clear command counts among the n lines.
Lines Counted(unsigned n, Lines deleted) {
    return Cat({deleted, {"Обработанo записей " + std::to_string(n),
                          deleted.empty() ? "Записей, помеченных как удаленные, в файле нет"
                                          : "Записи, помеченные как удаленные, в файле есть"}});
}
// The question as the runner prints it, with the window title in brackets. Cases that end at "no"
// or before the question use or omit this line on its own.
const Lines Asked = {"[question Запрос продолжения выполнения] Записи, помеченные как удаленные, удалить?"};
Lines Confirmed() { return Cat({Asked, {"[answer] yes", "Подтверждено удаление записей, помеченных как удаленные"}}); }
// The two totals differ by the number of deleted records: with 2 of 5 deleted it is 5 read and 3
// written.
Lines Copied(unsigned read, unsigned written) {
    return {"Прочитано строк " + std::to_string(read), "Записано строк " + std::to_string(written)};
}
const Lines Purged = {"Удаление записей произведено успешно", "Выполнение закончено успешно"};

struct Case {
    const char* what;
    std::vector<Fixture> files;  // besides the chosen file
    std::string bytes;           // the chosen file
    std::string answers;
    Lines expected;              // after "Проверка файла:" and the path
    // When the purge succeeds, bak must hold the old bytes of the chosen file and tov the
    // remaining records; when it fails or is declined, tov must equal the original bytes.
    std::string tov, bak, tmp;   // afterwards; Missing when there is none ("" for a directory)
};

TEST(DeletedRecordsScenario, CountQuestionAndPurge) {
    // Records 2 and 4 are deleted, so a purge leaves records 1, 3 and 5.
    const std::string five = CrLf({R(1), R(2, '0'), R(3), R(4, '0'), R(5)});
    // The space in the code of record 2 is at position 18: one place for the status, 13 for the
    // barcode, then the fourth character of the code. The count passes over it and the question is
    // still asked; only the copy reports it. The copy then runs to the end (3 read, 2 written),
    // but the result is dropped.
    const std::string blankCode = CrLf({R(1), Rec('7', "4607001234567", "001 0023"), R(3, '0')});
    const std::string noCrLf = CrLf({R(1), R(2, '0')}) + R(3);
    // Each case lists the full log and the state of all three files. The count decides whether the
    // question comes at all, so a deleted record that it does not reach, behind an overlong line
    // or in an unterminated last one, leads to no question and no change. In the cases with an
    // answer of "yes" the copy runs next, and only a copy without faults takes the place of the
    // chosen file.
    const std::vector<Case> cases = {
        {"no deleted records: no question, no file", {}, CrLf({R(1), "$$$CLR", R(2)}), "",
         Counted(3, {}), CrLf({R(1), "$$$CLR", R(2)}), Missing, Missing},
        {"records 2 and 4 deleted, confirmed", {}, five, "yes\n",
         Cat({Counted(5, {Deleted(2), Deleted(4)}), Confirmed(), {Deleted(2), Deleted(4)}, Copied(5, 3), Purged}),
         CrLf({R(1), R(3), R(5)}), five, Missing},
        {"the same answered No", {}, five, "no\n",
         Cat({Counted(5, {Deleted(2), Deleted(4)}), Asked, {"[answer] no", "Отказ от удаления"}}), five, Missing,
         Missing},
        {"clear command in the middle keeps its place", {}, CrLf({R(1, '0'), "$$$CLR keep", R(2)}), "yes\n",
         Cat({Counted(3, {Deleted(1)}), Confirmed(), {Deleted(1), Clear}, Copied(3, 2), Purged}),
         CrLf({"$$$CLR keep", R(2)}), CrLf({R(1, '0'), "$$$CLR keep", R(2)}), Missing},
        {"only deleted record is the unterminated last line", {}, CrLf({R(1)}) + R(2, '0'), "",
         Counted(1, {}), CrLf({R(1)}) + R(2, '0'), Missing, Missing},
        {"unterminated last line stops the copy", {}, noCrLf, "yes\n",
         Cat({Counted(2, {Deleted(2)}), Confirmed(),
              {Deleted(2), "Ошибка в файле в строке 3", "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)",
               "Операция не выполнена"}}),
         noCrLf, Missing, Missing},
        {"existing bak replaced, a leftover tmp left alone",
         {{Bak, "old backup\r\n"}, {Tmp, std::string(5000, 't')}}, five, "yes\n",
         Cat({Counted(5, {Deleted(2), Deleted(4)}), Confirmed(), {Deleted(2), Deleted(4)}, Copied(5, 3), Purged}),
         CrLf({R(1), R(3), R(5)}), five, std::string(5000, 't')},
        {"record fault: copied, chosen file kept", {}, blankCode, "yes\n",
         Cat({Counted(3, {Deleted(3)}), Confirmed(),
              {"Запись 2, позиция 18. Недопустимый символ", Deleted(3)}, Copied(3, 2),
              {"Обнаружены ошибки", "Операция не выполнена"}}),
         blankCode, Missing, Missing},
        {"unknown status stops the count without a question", {}, CrLf({R(1, '0'), R(2, 'X'), R(3)}), "",
         Cat({{Deleted(1), "Запись 2. Недопустимая запись", "Операция не выполнена"}}),
         CrLf({R(1, '0'), R(2, 'X'), R(3)}), Missing, Missing},
        {"empty line stops the count", {}, CrLf({R(1, '0'), ""}), "",
         {Deleted(1), "Запись 2. Недопустимая запись", "Операция не выполнена"}, CrLf({R(1, '0'), ""}), Missing,
         Missing},
        // A directory in the old copy's place: the chosen file cannot become
        // the backup, so it stays as it was and the purged copy goes.
        {"old copy cannot be replaced: the chosen file stays", {{Bak + "/keep", "x"}}, five, "yes\n",
         Cat({Counted(5, {Deleted(2), Deleted(4)}), Confirmed(), {Deleted(2), Deleted(4)}, Copied(5, 3),
              {"Ошибка переименования *.tov -> *.bak", "Операция не выполнена"}}),
         five, "", Missing},
        {"abort during the copy", {}, five, "yes\nmeanwhile press abort\n",
         Cat({Counted(5, {Deleted(2), Deleted(4)}), Confirmed(), {"Прервано оператором", "Запись 1", "Операция не выполнена"}}),
         five, Missing, Missing},
        {"overlong line ends the count as the end of the file", {}, CrLf({R(1), R(2) + "12", R(3, '0')}), "",
         Counted(1, {}), CrLf({R(1), R(2) + "12", R(3, '0')}), Missing, Missing},
    };
    for (const Case& c : cases) {
        std::vector<Fixture> files = c.files;
        // The chosen file is added last, after the files that a case needs beside it.
        files.push_back({Path, c.bytes});
        const CheckRun run = RunCheck(4, Path, files, c.answers);
        // A failed or declined operation is no failure of the program: the runner ends with 0 in
        // every case, and the outcome shows only in the log and the files.
        EXPECT_EQ(run.result.status, 0) << c.what;
        EXPECT_EQ(run.lines, Checked(Path, c.expected)) << c.what << "\n" << run.result.Output();
        // Existence is tested first, so an absent file yields Missing. A directory exists and is
        // read as "", which is what the case with a directory in place of bak expects.
        const auto contents = [&](const std::string& p) { return run.result.Exists(p) ? run.result.Read(p) : Missing; };
        EXPECT_EQ(contents(Path), c.tov) << c.what;
        EXPECT_EQ(contents(Bak), c.bak) << c.what;
        EXPECT_EQ(contents(Tmp), c.tmp) << c.what;
    }
}

// The content "0" is no valid record, yet no record fault is expected: the file is refused by its
// name before any line is examined.
TEST(DeletedRecordsScenario, PartialFilesRefused) {
    for (const char* kind : {"num", "kod", "sh", "name", "opt"}) {
        const std::string path = std::string("bd_tovar/") + kind + ".tov";
        const CheckRun run = RunCheck(4, path, {{path, CrLf({"0"})}});
        EXPECT_EQ(run.lines, Checked(path, {std::string("Выбран частный файл ") + kind +
                                                ".tov. Файл данной проверке не подлежит!",
                                            "Операция не выполнена"}));
    }
}

// 59999 lines are purged in full; a file of 60000 lines stops at its last
// line, before any question.
TEST(DeletedRecordsScenario, LengthLimit) {
    std::string lines;
    // Only records 7 and 59999 are deleted, one near the start and one on the very last line, so a
    // pass that ended one line early would be noticed.
    for (unsigned r = 1; r <= 59999; ++r) lines += (r == 7 || r == 59999 ? R(r, '0') : NumberedRec(r)) + "\r\n";
    const CheckRun full = RunCheck(4, Path, {{Path, lines}}, "yes\n");
    // Each pass: the deleted records among the progress lines of its loop.
    const Lines progress = Progress(60000);
    // Record 7 is logged before the first progress line and record 59999 just before the last one.
    // The same sequence is expected twice, once from the count and once from the copy.
    const Lines pass = Cat({{Deleted(7)}, Lines(progress.begin(), progress.end() - 1), {Deleted(59999), progress.back()}});
    const Lines expected = Cat({Counted(59999, pass), Confirmed(), pass, Copied(59999, 59997), Purged});
    EXPECT_EQ(full.lines, Checked(Path, expected));
    // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of about 4.8 MB each.
    EXPECT_TRUE(full.result.Read(Bak) == lines);
    // A record has 78 characters and its line end 2, so the 59997 remaining lines take 80 bytes
    // each.
    EXPECT_EQ(full.result.Read(Path).size(), 59997u * 80);

    const std::string sixty = lines + NumberedRec(60000) + "\r\n";
    // No answer is supplied, because the count must fail before it asks. The deleted records and
    // the progress lines up to there are still logged.
    const CheckRun over = RunCheck(4, Path, {{Path, sixty}});
    const Lines overExpected = Cat({pass, {"Ошибка", "Превышена длина файла", "Операция не выполнена"}});
    EXPECT_EQ(over.lines, Checked(Path, overExpected));
    EXPECT_FALSE(over.result.Exists(Tmp));
}

// ---- A purge that cannot write its intermediate file --------------------------------

// The program runs with every file it writes limited in size, so the writes
// of the intermediate file truly fail: a limit far below the copy's size (a
// failing write during the copy), and one just below it (the failure shows
// only when the last buffered lines are written as the file is closed).
TEST(DeletedRecordsScenario, WriteFailureLeavesTheChosenFileAsItWas) {
    std::string original;
    // One deleted record is needed to get as far as the question and the copy.
    for (unsigned r = 1; r <= 2000; ++r) original += (r == 1000 ? R(r, '0') : NumberedRec(r)) + "\r\n";
    // The original has 2000 * 80 = 160000 bytes and the copy lacks one line, which makes 159920.
    // The second limit is therefore 159820, 100 bytes too few.
    const long copySize = static_cast<long>(original.size()) - 80;
    for (const long limit : {16384L, copySize - 100}) {
        const CheckRun run = RunCheck(4, Path, {{Path, original}, {Bak, "old backup\r\n"}}, "yes\n", {.fileSizeLimit = limit});
        EXPECT_EQ(run.result.status, 0);
        // The message names the chosen file, not the intermediate one. Its text contains a
        // carriage return, which the runner prints as \r and which is a space in the log line.
        const Lines expected = {"Не могу записать файл  (bd_tovar/a.tov)",
                                "[message] Не могу записать файл \\r(bd_tovar/a.tov)", "Операция не выполнена"};
        // Without this, a shorter log would put the iterator below before the start of the vector.
        ASSERT_GE(run.lines.size(), expected.size());
        EXPECT_EQ(Lines(run.lines.end() - expected.size(), run.lines.end()), expected) << "limit " << limit;
        EXPECT_TRUE(run.result.Read(Path) == original) << "the chosen file changed, limit " << limit;
        // The old backup has to survive as well: it may be replaced only once the copy is complete
        // and closed.
        EXPECT_EQ(run.result.Read(Bak), "old backup\r\n") << "limit " << limit;
        EXPECT_FALSE(run.result.Exists(Tmp));
    }
}

}  // namespace
