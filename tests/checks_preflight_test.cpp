// "5.Контроль перед загрузкой в ЮРМ" end to end: the chosen file and the
// lines logged, as a table; the trace file gets the same lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/checks_scenario.h"
#include "tests/test_backend.h"

namespace {

using Lines = std::vector<std::string>;

// The item number handed to RunCheck. The last test sets its result against that of item 1, the
// structure check.
constexpr int Preflight = 5;

Lines Cat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// "Файл:" and the path, then the findings and the summary of a run that read
// the whole file, then the main window's failure line when it is not fit.
Lines Summary(const std::string& counts, const std::string& barcodes, unsigned errors, unsigned warnings) {
    // counts and barcodes are the text that follows the heading of their lines. errors alone
    // decides the verdict: a file with warnings and no errors is fit and gets no failure line.
    Lines l = {"Записей: " + counts, "Штрих-кодов: " + barcodes,
               "Ошибок: " + std::to_string(errors) + ", предупреждений: " + std::to_string(warnings)};
    if (errors == 0) return Cat({l, {"Файл готов к загрузке в ЮРМ"}});
    return Cat({l, {"Файл не готов к загрузке в ЮРМ", "Операция не выполнена"}});
}
Lines Checked(const std::string& path, std::initializer_list<Lines> rest) {
    // rest holds the findings and then either Summary or Failed. Summary adds the failure line
    // itself when there are errors, so a row never needs both.
    return Cat({{"Файл:", path}, Cat(rest)});
}
const Lines Failed = {"Операция не выполнена"};

// GoogleTest shows a mismatch between two texts of many lines as a difference by line, which is
// easier to read than two long vectors.
std::string Joined(const Lines& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + '\n';
    return all;
}

const std::string Ean13 = "9780471117094", Ean8 = "0000073513537", UpcA = "0036000291452";
// The status stands last here so that it can default to '7'; Rec takes it first.
std::string R(const std::string& barcode, const std::string& code, const std::string& name = "Чай",
              const std::string& price = "0000001250", char status = '7') {
    return Rec(status, barcode, code, name, price);
}

struct Case {
    const char* what;
    std::string chosen;  // under the work directory; "cancel" cancels
    std::string bytes;   // of bd_tovar/a.tov
    Lines expected;      // after the file dialog
};

TEST(PreflightScenario, FilesAndLines) {
    std::string manyLines;
    // One line more than a file may hold. The keys do not repeat, so the length error is the only
    // thing such a run has to report.
    for (unsigned r = 1; r <= 60000; ++r) manyLines += NumberedRec(r) + "\r\n";
    std::string withProgress;
    for (unsigned r = 1; r <= 2500; ++r) withProgress += NumberedRec(r) + "\r\n";
    // Record 2501 takes the code and the barcode of record 7 again, which makes the two errors of
    // its row. The barcodes have at most four digits, so the 2501 records count as short codes.
    withProgress += NumberedRec(7) + "\r\n";
    // In the second row the three warnings come from records 1, 2 and 3; the deleted record 5 has
    // a blank name and a zero price but adds none. In the third row six lines less the clear
    // command make 5 records. Its errors are the barcode of record 4, the code of record 5 and the
    // fault in record 6, and its two warnings both belong to record 2.
    const std::vector<Case> cases = {
        {"a fit file with the three published codes", "bd_tovar/a.tov",
         CrLf({R(Ean13, "00000001"), R(Ean8, "00000002"), R(UpcA, "00000003")}),
         Checked("bd_tovar/a.tov", {Summary("3, действующих: 3, удаленных: 0",
                                            "внутренних 0, коротких 0, без штрих-кода 0", 0, 0)})},
        {"fit with warnings only: the operation succeeds", "bd_tovar/a.tov",
         CrLf({R("9780471117095", "00000001"), R("2000000000008", "00000002", ""),
               R("0000000001234", "00000003", "Соль", "0000000000"), R("0000000000000", "00000004"),
               R(Ean13, "00000005", "", "0000000000", '0')}),
         Checked("bd_tovar/a.tov",
                 {{"Запись 1. Неверная контрольная цифра штрих-кода 9780471117095, должна быть 4",
                   "Запись 2. Пустое наименование", "Запись 3. Нулевая цена"},
                  Summary("5, действующих: 4, удаленных: 1", "внутренних 1, коротких 1, без штрих-кода 1", 0,
                          3)})},
        {"repeats with deleted records among them, a clear command, a structure fault", "bd_tovar/a.tov",
         CrLf({R(Ean13, "00000001"), R(Ean13, "00000001", "Чай", "0000001250", '0'), "$$$CLR",
               R(Ean13, "00000002"), R(Ean8, "00000001"), R("97804711X7094", "00000009")}),
         Checked("bd_tovar/a.tov",
                 {{"Запись 2. Код 00000001 есть у действующей записи 1",
                   "Запись 2. Штрих-код 9780471117094 есть у действующей записи 1",
                   "Присутствует команда требования очистки старой БД перед загрузкой новой БД",
                   "Запись 4. Штрих-код 9780471117094 повторяет запись 1",
                   "Запись 5. Код 00000001 повторяет запись 1", "Запись 6, позиция 10. Недопустимый символ"},
                  Summary("5, действующих: 4, удаленных: 1", "внутренних 0, коротких 0, без штрих-кода 0", 3, 2)})},
        // With the clear command such a file would empty the device.
        {"an empty file is not fit", "bd_tovar/a.tov", "",
         Checked("bd_tovar/a.tov", {{"Файл не содержит записей"},
                                    Summary("0, действующих: 0, удаленных: 0",
                                            "внутренних 0, коротких 0, без штрих-кода 0", 1, 0)})},
        {"nor is the clear command alone", "bd_tovar/a.tov", "$$$CLR\r\n",
         Checked("bd_tovar/a.tov", {{"Присутствует команда требования очистки старой БД перед загрузкой новой БД",
                                     "Файл не содержит записей"},
                                    Summary("0, действующих: 0, удаленных: 0",
                                            "внутренних 0, коротких 0, без штрих-кода 0", 1, 0)})},
        // Progress goes to the progress bar: the findings stay in view.
        {"no progress lines among the findings of a long file", "bd_tovar/a.tov", withProgress,
         Checked("bd_tovar/a.tov",
                 {{"Запись 2501. Код 00000007 повторяет запись 7",
                   "Запись 2501. Штрих-код 0000000000007 повторяет запись 7"},
                  Summary("2501, действующих: 2501, удаленных: 0", "внутренних 0, коротких 2501, без штрих-кода 0",
                          2, 0)})},
        {"a last line without CR LF ends the run with the line error, no summary", "bd_tovar/a.tov",
         CrLf({R(Ean13, "00000001", "", "0000001250")}) + R(Ean13, "00000002"),
         Checked("bd_tovar/a.tov", {{"Запись 1. Пустое наименование", "Ошибка в файле в строке 2",
                                     "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)"},
                                    Failed})},
        {"a line too long", "bd_tovar/a.tov", CrLf({R(Ean13, "00000001") + "12"}),
         Checked("bd_tovar/a.tov", {{"Ошибка в файле в строке 1", "Превышена длина строки"}, Failed})},
        {"60000 lines", "bd_tovar/a.tov", manyLines,
         Checked("bd_tovar/a.tov", {{"Ошибка", "Превышена длина файла"}, Failed})},
        {"a partial file is refused as the record operations refuse it", "bd_tovar/kod.tov", "",
         Checked("bd_tovar/kod.tov", {{"Выбран частный файл kod.tov. Обработке не подлежит!"}, Failed})},
        {"another extension is refused", "bd_tovar/a.spr", "",
         {"Недопустимое расширение имени файла", "Отказ от выбора файла", "Операция не выполнена"}},
        {"a cancelled choice", "cancel", "", {"Отказ от выбора файла", "Операция не выполнена"}},
    };
    for (const Case& c : cases) {
        std::vector<Fixture> files = {{"bd_tovar/a.tov", c.bytes}};
        // a.tov is there in every row. Another chosen path needs a file of its own, while "cancel"
        // is an answer to the dialog and not a path, so it gets none.
        if (c.chosen != "bd_tovar/a.tov" && c.chosen != "cancel") files.push_back({c.chosen, c.bytes});
        const CheckRun run = RunCheck(Preflight, c.chosen, files);
        // The status is that of the program, so 0 is expected also when the check refuses the
        // file, fails or is cancelled.
        EXPECT_EQ(run.result.status, 0) << c.what;
        EXPECT_EQ(run.lines, c.expected) << c.what;
    }
}

TEST(PreflightScenario, AbortEndsTheRunWithoutSummary) {
    // The last argument scripts the abort while the check runs. The file has one good record, so
    // the expected lines come from the abort and not from a finding.
    const CheckRun run = RunCheck(Preflight, "bd_tovar/a.tov", {{"bd_tovar/a.tov", CrLf({NumberedRec(1)})}},
                                  "meanwhile press abort\n");
    // The abort line is followed by the record reached and the failure line; no "Записей:" line
    // may appear.
    EXPECT_EQ(run.lines, (Lines{"Файл:", "bd_tovar/a.tov", "Прервано оператором", "Запись 1",
                                "Операция не выполнена"}));
}

TEST(PreflightScenario, TheTraceFileGetsTheSameLines) {
    const CheckRun run = RunCheck(Preflight, "bd_tovar/a.tov",
                                  {{"bd_tovar/a.tov", CrLf({R(Ean13, "00000001"), R(Ean13, "00000002")})},
                                   {"log/", ""}});
    const std::string log = run.result.Read("log/bd.log");
    // W converts the expected text to the bytes of the log, whose lines end in CR LF. The trace
    // has the heading of the operation before "Файл:", a line that the lists of the other tests do
    // not hold.
    const std::string expected = W("Контроль файла перед загрузкой в ЮРМ\r\nФайл:\r\nbd_tovar/a.tov\r\n"
                                   "Запись 2. Штрих-код 9780471117094 повторяет запись 1\r\n"
                                   "Записей: 2, действующих: 2, удаленных: 0\r\n"
                                   "Штрих-кодов: внутренних 0, коротких 0, без штрих-кода 0\r\n"
                                   "Ошибок: 1, предупреждений: 0\r\nФайл не готов к загрузке в ЮРМ\r\n"
                                   "Операция не выполнена\r\n");
    // Searched for as one block, so the lines must follow each other without a gap, while whatever
    // else the log holds before or after does not matter.
    EXPECT_NE(log.find(expected), std::string::npos) << U(log);
}

}  // namespace

// What the structure check meets ends here as it ends there: the same fault
// and line-error lines (less its note on deleted records) and the same
// progress lines, in files without repeats; the warnings left aside.
TEST(PreflightScenario, StructureFaultsAsTheStructureCheckGivesThem) {
    std::string longFile;
    // Records 500, 1000, 1500 and 2000 get the NUL byte and 700, 1400 and 2100 the letter. No
    // record gets both, since the first number divisible by 500 and 700 is 3500.
    for (unsigned r = 1; r <= 2300; ++r) {
        std::string rec = NumberedRec(r);
        if (r % 500 == 0) rec[30] = '\0';        // a NUL byte inside the name
        if (r % 700 == 0) rec[70] = 'x';         // a letter in the price
        if (r == 1111) rec[0] = '0';             // deleted: the structure check's note only
        longFile += rec + "\r\n";
    }
    std::string nul = NumberedRec(1);
    // Index 5 is position 6 of the line, inside the barcode at positions 2 to 14.
    nul[5] = '\0';
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"faults, NUL bytes, a deleted record (the structure check's progress lines left out)", longFile},
        {"a NUL byte in the barcode", CrLf({NumberedRec(1), nul, NumberedRec(3)})},
        {"a bare LF", CrLf({NumberedRec(1)}) + NumberedRec(2) + "\n" + CrLf({NumberedRec(3)})},
        {"a short line", CrLf({NumberedRec(1), NumberedRec(2).substr(0, 30)})},
        {"a line of 79 characters", CrLf({NumberedRec(1) + "7"})},
        {"a last line without CR LF", CrLf({NumberedRec(1)}) + NumberedRec(2)},
        {"a clear command", CrLf({NumberedRec(1), "$$$CLR", NumberedRec(2)})},
    };
    for (const auto& c : cases) {
        const std::vector<Fixture> files = {{"bd_tovar/a.tov", c.bytes}};
        const CheckRun structure = RunCheck(1, "bd_tovar/a.tov", files);
        const CheckRun preflight = RunCheck(Preflight, "bd_tovar/a.tov", files);
        Lines expected;  // after the structure check's headings, up to its summary
        // Stays false until the heading for a full file has passed, so the lines before it are
        // left out of the comparison.
        bool inside = false;
        for (const std::string& line : structure.lines) {
            // A run that read the whole file ends at its summary, one stopped by a line error at
            // the failure line. Stopping at either keeps the text of the line error in the list.
            if (line.rfind("В файле проверено записей", 0) == 0 || line == "Операция не выполнена") break;
            // The check before loading keeps its progress on the bar.
            if (inside && line.find("помечена как удаленная") == std::string::npos &&
                line.rfind("Обработана запись", 0) != 0)
                expected.push_back(line);
            // Set after the test above, so that the heading itself is not taken as an expected
            // line.
            if (line == "Проверка полного файла БД товаров") inside = true;
        }
        Lines got;  // after the path, up to the summary
        for (size_t i = 2; i < preflight.lines.size(); ++i) {
            const std::string& line = preflight.lines[i];
            if (line.rfind("Записей: ", 0) == 0 || line == "Операция не выполнена") break;
            // A line cut short or holding a NUL byte can bring a blank-name warning, which the
            // structure check does not have. Other warnings are not filtered and would show as a
            // difference.
            if (line.find("Пустое наименование") == std::string::npos) got.push_back(line);
        }
        // Without this, a changed heading in the structure check would leave the list empty, and
        // the comparison would no longer test the faults.
        ASSERT_FALSE(expected.empty()) << c.what;
        EXPECT_EQ(Joined(got), Joined(expected)) << c.what;
    }
}
