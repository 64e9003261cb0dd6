// The comparison of two common files through bdtovar-run scenarios: the
// change lines in the memo and in the result file, byte for byte, the act
// and the tags as a PDF, the refusals, and the load failures that stop it.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "tests/convert_fixtures.h"
#include "tests/pdf_readback.h"
#include "tests/scenario_harness.h"
#include "tests/test_backend.h"

namespace {

// "3.Преобразование форматов" / "6.Сравнение двух общих файлов 'TOV'".
const char* const CompareItem = "item 6";
// Expected logs begin with this line, and the tests also hand it to OperationOutput to get this
// operation's lines from the run, so a change in the title must be made here alone.
const std::string CompareStart = "Сравнение двух общих файлов 'TOV'";

// The answers follow the press in the order the operation asks for them. Each must carry its own
// line end, because nothing is added between them here.
std::string CompareScenario(const std::string& answers) {
    return std::string("group 3\n") + CompareItem + "\npress execute\n" + answers;
}
// The order is that of the dialogs in Opening: the earlier file, the later file, then the result.
// Replies to the later question about the act are appended after these.
const std::string ChooseAll = "open bd_tovar/old.tov\nopen bd_tovar/new.tov\nopen report/changes.txt\n";

// A valid record: code, name, price digits (10), barcode; department 05, taxes 1200.
std::string Rec(const std::string& code, const std::string& name, const std::string& price,
                const std::string& barcode = "4600000000017", char status = '7',
                const std::string& deptTaxes = "051200") {
    // The price and the department with taxes are simply joined: "0000001250" + "051200" reads as
    // 12.50, department 05, taxes 1200. Nothing here pads or checks the lengths, so a price that
    // is not 10 digits long would shift the fields after it.
    return Record(status, barcode, code, name, price + deptTaxes);
}

// The memo of a run in which both files load and a result is chosen, 12 lines in all. The first 5
// end with the earlier file's count and the first 9 with the later one's; RepeatedCodes cuts the
// list at those points, so a line added here moves its cuts.
std::vector<std::string> Opening(unsigned earlier, unsigned later) {
    return {CompareStart,
            "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/old.tov",
            "Файл прежний:",
            "bd_tovar/old.tov",
            "Из файла считано " + std::to_string(earlier) + " зап.",
            "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/new.tov",
            "Файл новый:",
            "bd_tovar/new.tov",
            "Из файла считано " + std::to_string(later) + " зап.",
            "[dialog result Сохранить результат сравнения $W/report *.txt|*.txt] report/changes.txt",
            "Файл результирующий:",
            "report/changes.txt"};
}

// Each code present in either file and not marked deleted falls under exactly one count. With
// codes 123 and 17 before and 99999999, 123 and 5 after, the result is 2 added, 1 removed and 1
// unchanged. All five arguments have one type, so the compiler won't notice a swap.
std::string Summary(unsigned added, unsigned removed, unsigned repriced, unsigned changed,
                    unsigned unchanged) {
    return "Добавлено: " + std::to_string(added) + ", удалено: " + std::to_string(removed) +
           ", изменена цена: " + std::to_string(repriced) + ", изменено прочее: " +
           std::to_string(changed) + ", без изменений: " + std::to_string(unchanged);
}

// The result file is compared as bytes in the program's own encoding, so each UTF-8 literal goes
// through W first. The memo lines of a scenario are compared as UTF-8 without it.
std::string WLines(const std::vector<std::string>& utf8) {
    std::vector<std::string> lines;
    for (const std::string& line : utf8) lines.push_back(W(line));
    return Lines(lines);
}

// The last barcode digit is not the EAN-13 check digit: 460700123456 gives 13 + 3 * 25 = 88, hence
// 2. The comparison cases don't mind, but the case that prints tags needs a symbol to decode and
// so builds its own record ending in 2.
const std::string Milk = Rec("00000123", "Молоко 3,2%", "0000001250", "4607001234567");
const std::string Bread = Rec("00000017", "Хлеб", "0000000045", "2000000000015");
// The largest code and price the digits allow. 9999999999 hundredths don't fit in 32 bits, so the
// expected 99999999.99 also catches a price cut short on the way.
const std::string Cheese = Rec("99999999", "Сыр «Российский»", "9999999999", "4600000000017");

}  // namespace

// Pairs of files and what changed: one line per change in code order, the
// summary, the same lines in the memo and in the result file. After price
// changes the act and the tags are offered: declined (No), or, in the case
// that gives the act's rows, accepted and the PDF read back by pdftotext and
// zbarimg.
TEST(CompareFiles, ChangeLines) {
    struct Case {
        const char* comment;
        std::vector<std::string> earlier, later;
        // The summary must come last. The same list is expected in the memo after the opening
        // lines and as the entire result file.
        std::vector<std::string> changes;  // the change lines and the summary
        // Filling this in is what makes the test answer yes and read the PDF. A row holds its
        // number, code, name, old price, new price and difference: 0.45 to 0.52 gives +0.07. An
        // added record gets a tag but no row, so code 17 is row 1 although code 5 was added.
        std::vector<std::string> actRows = {};  // regular expressions of the act's rows
        std::vector<std::string> symbols = {};  // what zbarimg decodes on the tags, sorted
    };
    // Change lines go by numeric code whatever the file order, with leading zeros dropped from the
    // code and the name taken from the later file. Status '0' marks a record deleted: code 3 goes
    // from 3.00 to 9.00 in that case yet yields no line, as it is deleted on both sides. The
    // barcode 0000040170725 is expected on its tag as the EAN-8 40170725.
    const std::vector<Case> cases = {
        {"identical files", {Milk, Bread, Cheese}, {Milk, Bread, Cheese}, {Summary(0, 0, 0, 0, 3)}},
        {"additions and removals, the later file in another order",
         {Milk, Bread},
         {Cheese, Milk, Rec("00000005", "Соль  ", "0000000990")},
         {"Добавлен: код 5, Соль, цена 9.90", "Удален: код 17, Хлеб",
          "Добавлен: код 99999999, Сыр «Российский», цена 99999999.99", Summary(2, 1, 0, 0, 1)}},
        {"price changes up and down, to and from zero",
         {Milk, Bread, Rec("00000005", "Соль", "0000000000")},
         {Rec("00000123", "Молоко 3,2%", "0000001300", "4607001234567"),
          Rec("00000017", "Хлеб", "0000000000", "2000000000015"),
          Rec("00000005", "Соль", "0000000005")},
         {"Цена: код 5, Соль: 0.00 -> 0.05", "Цена: код 17, Хлеб: 0.45 -> 0.00",
          "Цена: код 123, Молоко 3,2%: 12.50 -> 13.00", Summary(0, 0, 3, 0, 0)}},
        {"each other field alone, then all of them",
         {Rec("00000001", "Чай", "0000000100"), Rec("00000002", "Чай", "0000000100"),
          Rec("00000003", "Чай", "0000000100"), Rec("00000004", "Чай", "0000000100"),
          Rec("00000005", "Чай", "0000000100")},
         {Rec("00000001", "Чай чёрный", "0000000100"),
          Rec("00000002", "Чай", "0000000100", "4600000000024"),
          Rec("00000003", "Чай", "0000000100", "4600000000017", '7', "061200"),
          Rec("00000004", "Чай", "0000000100", "4600000000017", '7', "051000"),
          Rec("00000005", "Чай зелёный", "0000000100", "4600000000031", '7', "160000")},
         {"Изменен: код 1, Чай чёрный: наименование", "Изменен: код 2, Чай: штрих-код",
          "Изменен: код 3, Чай: отдел", "Изменен: код 4, Чай: налоги",
          "Изменен: код 5, Чай зелёный: наименование, штрих-код, отдел, налоги",
          Summary(0, 0, 0, 5, 0)}},
        {"price changes and an addition, the act and the tags written",
         {Bread, Rec("00000123", "Молоко 3,2%", "0000001250", "4607001234562")},
         {Rec("00000005", "Соль", "0000000990", "0000040170725"),
          Rec("00000017", "Хлеб", "0000000052", "2000000000015"),
          Rec("00000123", "Молоко 3,2%", "0000001190", "4607001234562")},
         {"Добавлен: код 5, Соль, цена 9.90", "Цена: код 17, Хлеб: 0.45 -> 0.52",
          "Цена: код 123, Молоко 3,2%: 12.50 -> 11.90", Summary(1, 0, 2, 0, 0)},
         {"\\b1 +17 +Хлеб +0\\.45 +0\\.52 +\\+0\\.07\\b",
          "\\b2 +123 +Молоко 3,2% +12\\.50 +11\\.90 +-0\\.60\\b"},
         {"EAN-13:2000000000015", "EAN-13:4607001234562", "EAN-8:40170725"}},
        {"a new price and a new name: the price line alone, counted once under price",
         {Milk},
         {Rec("00000123", "Молоко 2,5%", "0000001190", "4607001234567", '7', "161234")},
         {"Цена: код 123, Молоко 2,5%: 12.50 -> 11.90", Summary(0, 0, 1, 0, 0)}},
        {"records marked deleted count as absent, on either side",
         {Rec("00000001", "Чай", "0000000100", "4600000000017", '0'), Milk,
          Rec("00000003", "Кофе", "0000000300", "4600000000017", '0')},
         {Rec("00000001", "Чай", "0000000100"),
          Rec("00000123", "Молоко 3,2%", "0000001250", "4607001234567", '0'),
          Rec("00000003", "Кофе", "0000000900", "4600000000017", '0')},
         {"Добавлен: код 1, Чай, цена 1.00", "Удален: код 123, Молоко 3,2%", Summary(1, 1, 0, 0, 0)}},
        {"a repeated code among deleted records does not stop the comparison",
         {Milk, Rec("00000123", "Молоко", "0000000100", "4607001234567", '0')},
         {Milk},
         {Summary(0, 0, 0, 0, 1)}},
        {"the clear command takes no part", {"$$$CLR", Milk}, {Milk, "$$$CLR"}, {Summary(0, 0, 0, 0, 1)}},
        {"both files empty", {}, {}, {Summary(0, 0, 0, 0, 0)}},
        {"the earlier file empty", {}, {Bread, Milk},
         {"Добавлен: код 17, Хлеб, цена 0.45", "Добавлен: код 123, Молоко 3,2%, цена 12.50",
          Summary(2, 0, 0, 0, 0)}},
        {"the later file empty", {Milk}, {}, {"Удален: код 123, Молоко 3,2%", Summary(0, 1, 0, 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        // Price changes and additions have tags to offer.
        const bool offered = std::any_of(c.changes.begin(), c.changes.end(), [](const std::string& line) {
            // The colon matters: the summary starts with "Добавлено:", which a bare "Добавлен"
            // would match in every case. Removals and changes of other fields alone bring no
            // offer.
            return line.rfind("Цена:", 0) == 0 || line.rfind("Добавлен:", 0) == 0;
        });
        const bool printed = !c.actRows.empty();
        // The script must answer just what is asked: nothing without an offer, and a PDF name only
        // after yes. A case with act rows therefore needs a price change or an addition among its
        // changes.
        const std::string answers = !offered ? "" : printed ? "yes\nopen report/act.pdf\n" : "no\n";
        const ScenarioResult r = RunScenario(
            CompareScenario(ChooseAll + answers),
            {{"bd_tovar/old.tov", Lines(c.earlier)}, {"bd_tovar/new.tov", Lines(c.later)}, {"report/", ""}});
        EXPECT_EQ(r.status, 0) << r.Output();
        // Counts what the load reports as read: records marked deleted are included, the clear
        // command is not. {"$$$CLR", Milk} gives 1.
        auto count = [](const std::vector<std::string>& lines) {
            unsigned n = 0;
            for (const std::string& line : lines) n += line != "$$$CLR";
            return n;
        };
        std::vector<std::string> log = Opening(count(c.earlier), count(c.later));
        log.insert(log.end(), c.changes.begin(), c.changes.end());
        if (offered) {
            log.insert(log.end(), {"[question Запрос выполнения] Сформировать акт переоценки и ценники?",
                                   printed ? "[answer] yes" : "[answer] no"});
        }
        if (printed) {
            log.insert(log.end(), {"[dialog result Сохранить акт и ценники $W/report *.pdf|*.pdf] report/act.pdf", "Файл результирующий:",
                                   "report/act.pdf", "Акт переоценки и ценники записаны в файл:", "report/act.pdf"});
        }
        // Declining the act still ends the operation as successful, so this line closes the log on
        // every path here.
        log.push_back("Сравнение успешно завершено");
        EXPECT_EQ(OperationOutput(r, CompareStart), log);
        EXPECT_EQ(r.Read("report/changes.txt"), WLines(c.changes));
        EXPECT_EQ(r.Read("bd_tovar/old.tov"), Lines(c.earlier));
        // Checked both ways: a declined or absent offer must leave no PDF behind.
        EXPECT_EQ(r.Exists("report/act.pdf"), printed);
        if (!printed) continue;
        const std::string text = PdfText(r.dir + "/report/act.pdf");
        EXPECT_NE(text.find("Акт переоценки"), std::string::npos) << text;
        for (const std::string& row : c.actRows)
            EXPECT_TRUE(std::regex_search(text, std::regex(row))) << row << "\n" << text;
        // Whole lists are compared, so a missing symbol fails the case as much as an unexpected
        // one.
        EXPECT_EQ(PdfSymbols(r.dir + "/report/act.pdf"), c.symbols);
    }
}

// A repeated code stops the comparison before the result file is chosen,
// naming the first repeat in file order and the file.
TEST(CompareFiles, RepeatedCodes) {
    // Name and price differ from Milk on purpose: the code alone makes a repeat.
    const std::string milk2 = Rec("00000123", "Молоко", "0000000100");
    const std::string bread2 = Rec("00000017", "Батон", "0000000100");
    struct Case {
        const char* comment;
        std::vector<std::string> earlier, later;
        std::string stop;
        // Either 5, a stop after the earlier file is loaded, or 9, after the later one. It also
        // decides below whether the script names a later file at all.
        size_t shown;  // the opening lines before the stop
    };
    // In the first case the codes run 123, 17, 123, 17, 99999999. The third record is the first
    // repeat, so 123 is named; a search in code order would name 17.
    const std::vector<Case> cases = {
        {"in the earlier file, told before the later file is asked for: the first repeat in file "
         "order, not in code order",
         {Milk, Bread, milk2, bread2, Cheese},
         {Milk},
         "Код 123 повторяется в файле bd_tovar/old.tov. Сравнение невозможно", 5},
        {"in the later file", {Milk}, {Bread, Cheese, bread2},
         "Код 17 повторяется в файле bd_tovar/new.tov. Сравнение невозможно", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        const ScenarioResult r = RunScenario(
            CompareScenario(c.shown == 5 ? "open bd_tovar/old.tov\n" : "open bd_tovar/old.tov\nopen bd_tovar/new.tov\n"),
            {{"bd_tovar/old.tov", Lines(c.earlier)}, {"bd_tovar/new.tov", Lines(c.later)}, {"report/", ""}});
        EXPECT_EQ(r.status, 0) << r.Output();
        // Builds the full opening and then cuts it, so the lines before the stop stay the same as
        // in a successful run. The plain sizes serve as counts because no case here has a clear
        // command.
        std::vector<std::string> log = Opening(c.earlier.size(), c.later.size());
        log.resize(c.shown);
        log.insert(log.end(), {c.stop, "Все повторы кодов покажет проверка \"2.Дублированность кодов\"",
                               "Операция не выполнена"});
        EXPECT_EQ(OperationOutput(r, CompareStart), log);
    }
}

// Every broken file stops as the load stops; refused names, a cancelled
// choice and an abort end the operation as failed.
TEST(CompareFiles, StopsAndRefusals) {
    // Two sound records, so a load that gets through reports 2. The partial-file case uses the
    // same bytes, which shows that its refusal comes from the name kod.tov and not from the
    // contents.
    const std::string good = Lines({Milk, Bread});
    struct Case {
        const char* comment;
        std::vector<Fixture> files;
        std::string answers;
        std::vector<std::string> tail;  // the output after the start line
    };
    // The answers of each case end where the operation should stop. The line number in an error is
    // that of the broken line: the overlong record is the second, and the unterminated one follows
    // the two lines of `good` as the third.
    const std::vector<Case> cases = {
        {"the first choice cancelled", {}, "open cancel\n",
         {"[dialog input $W/bd_tovar *.tov|*.tov] cancel", "Отказ от выбора файла",
          "Операция не выполнена"}},
        {"a line of 79 characters in the earlier file",
         {{"bd_tovar/old.tov", Lines({Milk, Milk + "9"})}}, "open bd_tovar/old.tov\n",
         {"[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/old.tov", "Файл прежний:",
          "bd_tovar/old.tov", "Ошибка в файле в строке 2", "Превышена длина строки",
          "Операция не выполнена"}},
        {"an unterminated last line in the later file",
         {{"bd_tovar/old.tov", good}, {"bd_tovar/new.tov", good + Milk}},
         "open bd_tovar/old.tov\nopen bd_tovar/new.tov\n",
         {"[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/old.tov", "Файл прежний:",
          "bd_tovar/old.tov", "Из файла считано 2 зап.",
          "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/new.tov", "Файл новый:", "bd_tovar/new.tov",
          "Ошибка в файле в строке 3", "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)", "Операция не выполнена"}},
        {"a partial file", {{"bd_tovar/kod.tov", good}}, "open bd_tovar/kod.tov\n",
         {"[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/kod.tov", "Файл прежний:",
          "bd_tovar/kod.tov", "Выбран частный файл kod.tov. Обработке не подлежит!",
          "Операция не выполнена"}},
        {"the result file declined",
         {{"bd_tovar/old.tov", good}, {"bd_tovar/new.tov", good}},
         "open bd_tovar/old.tov\nopen bd_tovar/new.tov\nopen cancel\n",
         {"[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/old.tov", "Файл прежний:",
          "bd_tovar/old.tov", "Из файла считано 2 зап.",
          "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/new.tov", "Файл новый:", "bd_tovar/new.tov",
          "Из файла считано 2 зап.", "[dialog result Сохранить результат сравнения $W/report *.txt|*.txt] cancel",
          "Отказ от создания файла", "Операция не выполнена"}},
        {"an abort while the earlier file loads",
         {{"bd_tovar/old.tov", good}}, "open bd_tovar/old.tov\nmeanwhile press abort\n",
         {"[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/old.tov", "Файл прежний:",
          "bd_tovar/old.tov", "Прервано оператором", "Запись 1", "Операция не выполнена"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        std::vector<Fixture> files = c.files;
        // The result folder is present in every case, so a missing result file can't be put down
        // to a missing folder.
        files.push_back({"report/", ""});
        const ScenarioResult r = RunScenario(CompareScenario(c.answers), files);
        // The program's status stays 0 when the operation fails; the failure shows only in the
        // memo, through "Операция не выполнена".
        EXPECT_EQ(r.status, 0) << r.Output();
        std::vector<std::string> log = {CompareStart};
        log.insert(log.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(OperationOutput(r, CompareStart), log);
        EXPECT_FALSE(r.Exists("report/changes.txt"));
    }
}
