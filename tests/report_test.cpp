// The text report, end to end through bdtovar-run: the range typed in Edit1,
// the log and the report file, byte for byte.

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

#include "productdb/record_layout.h"
#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace {

// Expected logs begin with this line, and OperationOutput is given it to pick the report's part of
// the run.
const std::string ReportStart = "Отчет в текстовом виде";
const std::string Dashes(53, '-');

// The scenario of a report over bd_tovar/goods.tov into report/r.txt, with
// `range` typed into Edit1 (nullptr keeps the "1-59999" the item puts there).
std::string ReportScenario(const char* range, bool chooseFiles = true) {
    std::string s = "group 2\nitem 5\n";
    // A null range adds no typing step, so the pre-filled text stays. An empty string does add
    // one, which empties Edit1; the two cases are logged differently.
    if (range) s += std::string("type \"") + range + "\"\n";
    s += "press execute\n";
    // The answers follow the order of the dialogs: the input file first, then the report file. A
    // range that is refused reaches neither dialog, so its scenario leaves these out.
    if (chooseFiles) s += "open bd_tovar/goods.tov\nopen report/r.txt\n";
    return s;
}

std::vector<std::string> Opening(const std::string& rangeLine) {
    // The log up to the point where both files are chosen. The result dialog is the sixth line,
    // index 5, which the test after a merge relies on.
    return {ReportStart,
            rangeLine,
            "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/goods.tov",
            "Файл:",
            "bd_tovar/goods.tov",
            "[dialog result Сохранить отчет $W/report *.txt|*.txt] report/r.txt",
            "Файл результирующий:",
            "report/r.txt"};
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    // The first list is taken by value, so the caller's list is not changed.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The report file's header for a range line such as "По всем записям".
std::string Header(const std::string& rangeLine) {
    // The heading is not the logged range line: the pre-filled range is logged as "1-59999" but
    // headed "По всем записям".
    return Lines({W("БД товаров по файлу:"), "bd_tovar/goods.tov", Dashes, W(rangeLine), Dashes});
}

// Today as the report's last line writes it.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    // tm_mon counts from 0 and tm_year from 1900, hence the additions. The date is the local one,
    // padded to two digits for day and month.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    return text;
}

// The report's last line: the number of records written and the date.
std::string EndLine(size_t written) {
    // Counts the blocks written, not the lines read: a full report on Goods says 4 here, while the
    // log says 5 were read.
    return Lines({W("Записей в отчете: " + std::to_string(written) + ". Дата: " + Today())});
}

// The fields hold the text as the report prints it, which for code, price and department differs
// from the digits stored in the record.
struct Block {
    std::string name;  // UTF-8, as stored (40 characters with its blanks)
    std::string code, barcode, price, dept, taxes;
    unsigned number;
    bool deleted;
};

std::string BlockText(const Block& b) {
    std::vector<std::string> lines = {W("Наименование: " + b.name),
                                      W("Код         : " + b.code),
                                      W("Штрих-код   : " + b.barcode),
                                      W("Цена        : " + b.price),
                                      W("Отдел       : " + b.dept),
                                      W("Налоги      : " + b.taxes),
                                      W("Номер записи: " + std::to_string(b.number))};
    // The mark of a deleted record comes after its number and before the closing dashes, so such a
    // block is one line longer.
    if (b.deleted) lines.push_back(W("Запись помечена как удаленная!  *********************"));
    lines.push_back(Dashes);
    return Lines(lines);
}

// Line 1, a deleted line 2, the clear command as line 3, line 4, and a short
// line 5 whose fields beyond its end are empty.
const std::string Goods = Lines(
    {Record('7', "4607001234567", "00000123", "Молоко 3,2%", "0000001250051200"),
     Record('0', "0000000000017", "00000017", "Хлеб", "0000000045000000"), "$$$CLR",
     Record('7', "2000000000015", "99999999", "Сыр «Российский»", "9999999999164321"), "7123"});

std::string Name40(const std::string& utf8) {
    // The blanks are counted from letters, not UTF-8 bytes: "Хлеб" is 4 letters but 8 bytes, and
    // needs 36 blanks, not 32. The name may have at most 40 letters, since the unsigned
    // subtraction would wrap beyond that.
    const size_t letters = W(utf8).size();
    return utf8 + std::string(40 - letters, ' ');
}

// Code 00000123 loses its leading zeros, price 0000001250 is printed as 12.50 and department 05 as
// 5. The taxes keep their four digits.
const Block B1{Name40("Молоко 3,2%"), "123", "4607001234567", "12.50", "5", "1200", 1, false};
// The barcode keeps its leading zeros, unlike the code. Price 0000000045 becomes 0.45, and
// department 00 is printed as words. Status 0 makes the record deleted, yet it is still reported.
const Block B2{Name40("Хлеб"), "17", "0000000000017", "0.45", "Без отделов", "0000", 2, true};
// The number is 4 because the clear command takes number 3 without giving a block. The ten nines
// of the price, 9999999999, show the largest amount that fits.
const Block B4{
    Name40("Сыр «Российский»"), "99999999", "2000000000015", "99999999.99", "16", "4321", 4, false};
// Line "7123" is status 7 and barcode "123"; the rest is missing. An empty code prints as 0, an
// empty price as 0.00 and an empty department as none, while name and taxes stay empty, without
// padding.
const Block B5{"", "0", "123", "0.00", "Без отделов", "", 5, false};

}  // namespace

// Accepted ranges: what is logged, how the report is headed, which blocks.
TEST(Report, AcceptedRanges) {
    struct Case {
        const char* typed;  // nullptr: the pre-filled "1-59999"
        std::string logged, heading;
        std::vector<Block> blocks;
    };
    // Empty and "000" mean all records. An upper end beyond 59999 is logged as typed but headed as
    // all, while "1-59998" keeps its numbers although it selects the same four blocks. "4-4" is
    // logged as a range but headed as one record, and "05-000006" loses its zeros. "3" falls on
    // the clear command and "6-9" lies past the last line, so both give no block.
    const std::vector<Case> cases = {
        {nullptr, "Отчет по записям: 1-59999", "По всем записям", {B1, B2, B4, B5}},
        {"", "Отчет по всем записям", "По всем записям", {B1, B2, B4, B5}},
        {"000", "Отчет по всем записям", "По всем записям", {B1, B2, B4, B5}},
        {"2", "Отчет по записи: 2", "По номеру записи 2", {B2}},
        {"4-4", "Отчет по записям: 4-4", "По номеру записи 4", {B4}},
        {"2-4", "Отчет по записям: 2-4", "По номерам записей 2 - 4", {B2, B4}},
        {"1-999999", "Отчет по записям: 1-999999", "По всем записям", {B1, B2, B4, B5}},
        {"1-59998", "Отчет по записям: 1-59998", "По номерам записей 1 - 59998", {B1, B2, B4, B5}},
        {"05-000006", "Отчет по записям: 5-6", "По номерам записей 5 - 6", {B5}},
        {"3", "Отчет по записи: 3", "По номеру записи 3", {}},
        {"6-9", "Отчет по записям: 6-9", "По номерам записей 6 - 9", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "(pre-filled)");
        const ScenarioResult r =
            RunScenario(ReportScenario(c.typed), {{"bd_tovar/goods.tov", Goods}, {"report/", ""}});
        EXPECT_EQ(r.status, 0) << r.Output();
        std::string report = Header(c.heading);
        for (const Block& b : c.blocks) report += BlockText(b);
        std::vector<std::string> log = Opening(c.logged);
        // With no block the same notice goes to the file, between header and end line, and to the
        // log, before the count of lines read.
        if (c.blocks.empty()) {
            report += Lines({W("Записей в указанном диапазоне не найдено")});
            log.push_back("Записей в указанном диапазоне не найдено");
        }
        report += EndLine(c.blocks.size());
        // The count is 5 whatever the range, so the file is read to its end even for "2"; the
        // clear command and the short line are counted too.
        log.insert(log.end(), {"Из файла считано 5 зап.", "Завершено успешно"});
        EXPECT_EQ(OperationOutput(r, ReportStart), log);
        EXPECT_EQ(r.Read("report/r.txt"), report);
        // The report must leave its input file as it was.
        EXPECT_EQ(r.Read("bd_tovar/goods.tov"), Goods);
    }
}

// Ranges that are refused before any file is chosen.
TEST(Report, RefusedRanges) {
    // Covered are a reversed range, a zero start, a missing end, blanks, seven digits, a letter,
    // extra dashes and a sign. Six digits are still accepted, as "1-999999" above shows, and a
    // zero is refused here as the start of a range although "000" alone means all.
    for (const char* typed : {"10-5", "0-5", "5-", "-5", "1 - 5", " 5", "5 ", "1234567",
                              "1-1234567", "12a", "1-2-3", "1--5", "+5", "-"}) {
        SCOPED_TRACE(typed);
        const ScenarioResult r = RunScenario(ReportScenario(typed, false), {{"report/", ""}});
        EXPECT_EQ(r.status, 0) << r.Output();
        // The comparison takes the whole log, so a dialog line between these three would fail it.
        // The exit status is 0 even for a refused range, so the refusal shows in the log alone.
        EXPECT_EQ(OperationOutput(r, ReportStart),
                  (std::vector<std::string>{ReportStart, "Неверное значение номеров записей",
                                            "Операция не выполнена"}));
    }
}

// Broken lines, refusals and an abort: the log and what the report holds.
TEST(Report, EndsOtherThanSuccess) {
    // The same record as the first line of Goods, so B1 is the block expected for it.
    const std::string r1 =
        Record('7', "4607001234567", "00000123", "Молоко 3,2%", "0000001250051200");
    struct Case {
        const char* what;
        std::string scenario;
        std::string input;
        std::vector<std::string> log;
        std::string report;  // "-" : no report file
    };
    // A broken line is met while the report is being written, so the file stays, with the blocks
    // before the error and an end line: r1 + "7" is 79 characters, one too many, and leaves B1 and
    // a count of 1. If nothing was selected by then, the notice is logged ahead of the error. A
    // refused input, a cancelled dialog or an abort leaves no report at all.
    const std::vector<Case> cases = {
        {"a line too long after a selected record", ReportScenario(nullptr), Lines({r1, r1 + "7"}),
         Joined(Opening("Отчет по записям: 1-59999"),
                {"Ошибка в файле в строке 2", "Превышена длина строки", "Операция не выполнена"}),
         Header("По всем записям") + BlockText(B1) + EndLine(1)},
        {"a 300-character line before any selected record", ReportScenario("3"),
         Lines({r1, std::string(300, '7'), r1}),
         Joined(Opening("Отчет по записи: 3"),
                {"Записей в указанном диапазоне не найдено", "Ошибка в файле в строке 2",
                 "Превышена длина строки", "Операция не выполнена"}),
         Header("По номеру записи 3") + Lines({W("Записей в указанном диапазоне не найдено")}) + EndLine(0)},
        {"a last line without CR LF", ReportScenario(nullptr), Lines({r1}) + r1,
         Joined(
             Opening("Отчет по записям: 1-59999"),
             {"Ошибка в файле в строке 2", "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)",
              "Операция не выполнена"}),
         Header("По всем записям") + BlockText(B1) + EndLine(1)},
        {"a line feed without carriage return", ReportScenario(nullptr), r1 + "\n",
         Joined(Opening("Отчет по записям: 1-59999"),
                {"Записей в указанном диапазоне не найдено", "Ошибка в файле в строке 1",
                 "Неожиданный конец файла (нет 0x0D в конце строки)", "Операция не выполнена"}),
         Header("По всем записям") + Lines({W("Записей в указанном диапазоне не найдено")}) + EndLine(0)},
        {"a partial file as input",
         "group 2\nitem 5\npress execute\nopen bd_tovar/Kod2.tov\n",
         Lines({r1}),
         {ReportStart, "Отчет по записям: 1-59999",
          "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/Kod2.tov", "Файл:", "bd_tovar/Kod2.tov",
          "Выбран частный файл kod.tov. Обработке не подлежит!", "Операция не выполнена"},
         "-"},
        {"the input dialog cancelled",
         "group 2\nitem 5\npress execute\nopen cancel\n",
         Lines({r1}),
         {ReportStart, "Отчет по записям: 1-59999", "[dialog input $W/bd_tovar *.tov|*.tov] cancel",
          "Отказ от выбора файла", "Операция не выполнена"},
         "-"},
        {"the result dialog cancelled",
         "group 2\nitem 5\npress execute\nopen bd_tovar/goods.tov\nopen cancel\n",
         Lines({r1}),
         {ReportStart, "Отчет по записям: 1-59999",
          "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/goods.tov",
          "Файл:", "bd_tovar/goods.tov", "[dialog result Сохранить отчет $W/report *.txt|*.txt] cancel",
          "Отказ от создания файла", "Операция не выполнена"},
         "-"},
        {"aborted before the first line", ReportScenario(nullptr) + "meanwhile press abort\n",
         Lines({r1}),
         Joined(Opening("Отчет по записям: 1-59999"),
                {"Прервано оператором", "Запись 1", "Операция не выполнена"}),
         "-"},  // an interrupted report leaves no file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both names hold the same bytes, so the partial-file case differs from the others by the
        // name it opens, not by its content.
        const ScenarioResult r = RunScenario(
            c.scenario,
            {{"bd_tovar/goods.tov", c.input}, {"bd_tovar/Kod2.tov", c.input}, {"report/", ""}});
        EXPECT_EQ(r.status, 0) << r.Output();
        EXPECT_EQ(OperationOutput(r, ReportStart), c.log);
        if (c.report == "-") {
            // Checks that no file is left, which an empty report would not satisfy.
            EXPECT_FALSE(r.Exists("report/r.txt"));
        } else {
            EXPECT_EQ(r.Read("report/r.txt"), c.report);
        }
        // The input must also be unchanged after an error, a cancelled dialog or an abort.
        EXPECT_EQ(r.Read("bd_tovar/goods.tov"), c.input);
    }
}

// Each result dialog is titled for its own file: the merge's title does not
// stay for the report's choice later in the run.
TEST(Report, ResultDialogIsTitledForTheReportAfterAMerge) {
    const std::vector<std::string> records = GeneratedRecords(2);
    std::vector<Fixture> files = PartialFixtures("bd_tovar/", SplitOf(records));
    files.push_back({"bd_tovar/goods.tov", Lines(records)});
    files.push_back({"report/", ""});
    // The merge is started first and its dialog cancelled, then the report runs in the same
    // program run, so a title set by the merge could still be in place when the second result
    // dialog opens.
    const ScenarioResult r = RunScenario(
        "group 3\nitem 2\npress execute\nopen cancel\ngroup 2\nitem 5\ntype 1\npress execute\n"
        "open bd_tovar/goods.tov\nopen report/r.txt\n",
        files);
    const auto log = OperationOutput(r, ReportStart);
    ASSERT_GE(log.size(), 6u);
    // Index 5 is the result dialog's line, in the same place as in Opening, counted from the
    // report's own first line.
    EXPECT_EQ(log[5], "[dialog result Сохранить отчет $W/report *.txt|*.txt] report/r.txt");
}

// The default range of a file of 59999 records, the most a file holds:
// every record is written, under "По всем записям", and the last line
// counts them.
TEST(Report, TheDefaultRangeCoversTheLargestFile) {
    // MaxRecords is also the upper end of the pre-filled range, so the range and the file end at
    // the same record.
    const std::vector<std::string> records = GeneratedRecords(MaxRecords);
    const ScenarioResult r =
        RunScenario(ReportScenario(nullptr), {{"bd_tovar/goods.tov", Lines(records)}, {"report/", ""}});
    EXPECT_EQ(r.status, 0) << r.Output();
    const std::vector<std::string> log = OperationOutput(r, ReportStart);
    // Guards the index size() - 2 below, which would wrap on a shorter log.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "Из файла считано 59999 зап.");
    EXPECT_EQ(log.back(), "Завершено успешно");
    const std::string report = r.Read("report/r.txt");
    // Only the head and the tail of this large report are compared, not the blocks between them.
    EXPECT_EQ(report.substr(0, Header("По всем записям").size()), Header("По всем записям"));
    // The last block's number, its dashes and the end line must follow one another directly, which
    // shows that record 59999 was written and that the count agrees. A mark of deletion would
    // stand between the first two, so the last generated record must not be a deleted one.
    const std::string tail = W("Номер записи: 59999") + "\r\n" + Dashes + "\r\n" + EndLine(MaxRecords);
    // Without this check a report shorter than the tail would make the subtraction below wrap, and
    // substr would throw.
    ASSERT_GE(report.size(), tail.size());
    EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
}
