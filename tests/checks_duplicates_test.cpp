// "2.Дублированность кодов" and "3.Дублированность штрих-кодов" end to end:
// the chosen file, the lines logged, as a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/checks_scenario.h"
#include "tests/test_backend.h"

namespace {

using Lines = std::vector<std::string>;

// RunCheck takes these numbers as its first argument, and the rows of the table use them to say
// which of the two checks runs.
constexpr int Codes = 2, Barcodes = 3;

// Parts are joined in the order given, which is the order of the log. An empty part adds nothing,
// so a run without duplicates passes an empty list through the same helpers.
Lines Cat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
// n counts record slots, so a clear command counts too: two records with "$$$CLR" between them
// give 3.
std::string ReadCount(unsigned n) { return "Из файла считано " + std::to_string(n) + " зап."; }

// The lines of a comparison of n slots that ran to its end.
Lines CodesEnd(unsigned n, Lines pairs) {
    // pairs serves twice: its lines go between the start and the end of the comparison, and
    // whether it is empty picks the verdict line.
    return Cat({{ReadCount(n), "Проверка начата"}, pairs,
                {"Проверка завершена:", "Обработано " + std::to_string(n) + " зап.",
                 pairs.empty() ? "Дублированных кодов НЕТ" : "Дублированные коды ЕСТЬ"}});
}
Lines BarcodesEnd(unsigned n, Lines pairs) {
    // Unlike the code check, this one logs no "Обработано" line before its verdict.
    return Cat({{ReadCount(n), "Проверка начата"}, pairs,
                {"Проверка завершена:", pairs.empty() ? "Дублированных штрих-кодов НЕТ" : "Дублированные штрих-коды ЕСТЬ"}});
}
// The code check logs a second heading for a full file; the barcode check goes straight on after
// the first.
Lines CommonCodes(Lines rest) { return Cat({{"Проверка файла формата 'TOV'", "Проверка полного файла БД товаров"}, rest}); }
Lines CommonBarcodes(Lines rest) { return Cat({{"Проверка файла формата 'TOV'"}, rest}); }
// kind is the name used in the message, not the chosen file's name: "Name1.tov" is refused as
// "name.tov".
Lines Refused(const char* kind) {
    return {"Проверка файла формата 'TOV'",
            std::string("Выбран частный файл ") + kind + ".tov. Файл данной проверке не подлежит!",
            "Операция не выполнена"};
}
const Lines Failed = {"Операция не выполнена"};

// Pads to 8 digits, so Code(123) is "00000123". c must have at most 8 digits: sizes are unsigned,
// and 8 - n.size() would wrap to a huge count for a longer number.
std::string Code(unsigned c) {
    const std::string n = std::to_string(c);
    return std::string(8 - n.size(), '0') + n;
}
std::string Barcode(unsigned c) {
    const std::string n = std::to_string(c);
    return std::string(13 - n.size(), '0') + n;
}
// The barcode follows from the code: WithCode(1) has code 00000001 and barcode 0000000001001. Two
// calls with the same c therefore repeat both keys, and the code check is expected to report the
// code alone.
std::string WithCode(unsigned c, char status = '7') { return Rec(status, Barcode(1000 + c), Code(c)); }
std::string WithBarcode(unsigned b, char status = '7') { return Rec(status, Barcode(b), Code(5000 + b)); }

struct Case {
    const char* what;
    int item;
    std::string file;  // under bd_tovar/
    std::string bytes;
    Lines expected;    // after "Проверка файла:" and the path
};

TEST(DuplicateChecksScenario, KeysFilesAndLines) {
    std::string big;
    // 59999 records, the most a file may hold, with no key repeated. The last row runs this text
    // as it is; the row before it adds one line, which makes 60000 and ends the reading with an
    // error.
    for (unsigned r = 1; r <= 59999; ++r) big += NumberedRec(r) + "\r\n";
    // Positions count from 1: the status is 1, the barcode 2 to 14, and the code starts at 15. The
    // blank in "001 0001" is its fourth character, hence position 18; a record cut after "0012"
    // has 1 + 13 + 4 = 18 characters, hence position 19. Pairs are listed by their first record,
    // then by the later one, so 2<->11 comes before 3<->8.
    const std::vector<Case> cases = {
        {"same code in records 2 and 5", Codes, "a.tov",
         CrLf({WithCode(1), WithCode(123), WithCode(3), WithCode(4), WithCode(123)}),
         CommonCodes(CodesEnd(5, {"Дубл.код: 00000123, записи: 2<->5"}))},
        {"a key in records 3, 8 and 12 pairs with 3 only", Codes, "a.tov",
         CrLf({WithCode(1), WithCode(2), WithCode(9), WithCode(4), WithCode(5), WithCode(6), WithCode(7),
               WithCode(9), WithCode(10), WithCode(11), WithCode(2), WithCode(9)}),
         CommonCodes(CodesEnd(12, {"Дубл.код: 00000002, записи: 2<->11", "Дубл.код: 00000009, записи: 3<->8",
                                   "Дубл.код: 00000009, записи: 3<->12"}))},
        {"no duplicates", Codes, "a.tov", CrLf({WithCode(1), WithCode(2)}), CommonCodes(CodesEnd(2, {}))},
        {"empty file", Codes, "a.tov", "", CommonCodes(CodesEnd(0, {}))},
        {"empty file, barcodes", Barcodes, "a.tov", "", CommonBarcodes(BarcodesEnd(0, {}))},
        {"deleted and valid record with one barcode", Barcodes, "a.tov",
         CrLf({WithBarcode(77, '0'), WithBarcode(77)}), CommonBarcodes(BarcodesEnd(2, {}))},
        {"clear command keeps its record number", Barcodes, "a.tov",
         CrLf({WithBarcode(5), "$$$CLR", WithBarcode(5)}),
         CommonBarcodes(BarcodesEnd(3, {"Дубл.ш-код: 0000000000005, записи: 1<->3"}))},
        {"three records with one barcode", Barcodes, "a.tov",
         CrLf({WithBarcode(8), WithBarcode(8), WithBarcode(9), WithBarcode(8)}),
         CommonBarcodes(BarcodesEnd(4, {"Дубл.ш-код: 0000000000008, записи: 1<->2",
                                        "Дубл.ш-код: 0000000000008, записи: 1<->4"}))},
        {"status 5 blocks the comparison", Codes, "a.tov", CrLf({WithCode(1), WithCode(1, '5')}),
         CommonCodes({ReadCount(2), "Обнаружены ошибки", "Операция не выполнена"})},
        {"non-digit in a code stops the reading", Codes, "a.tov",
         CrLf({WithCode(1), Rec('7', Barcode(1), "001 0001"), WithCode(1)}),
         CommonCodes({"Запись 2, позиция 18. Недопустимый символ", "Операция не выполнена"})},
        {"short record: the key meets the line's end", Codes, "a.tov", CrLf({'7' + Barcode(1) + "0012"}),
         CommonCodes({"Запись 1, позиция 19. Недопустимый символ", "Операция не выполнена"})},
        {"a deleted record's key is not looked at", Codes, "a.tov", CrLf({"0xx", "$$$CLR junk"}),
         CommonCodes(CodesEnd(2, {}))},
        {"kod.tov line of 7 digits", Codes, "kod.tov",
         CrLf({"000001239999", "00000123", "0000012"}),
         {"Проверка файла формата 'TOV'", "Проверка частного файла kod.tov",
          "Запись 3, позиция 8. Недопустимый символ", "Операция не выполнена"}},
        {"kod.tov duplicates", Codes, "KOD.tov", CrLf({"000001239999", "00000123"}),
         Cat({{"Проверка файла формата 'TOV'", "Проверка частного файла kod.tov"},
              CodesEnd(2, {"Дубл.код: 00000123, записи: 1<->2"})})},
        {"sh.tov accepted by the barcode check", Barcodes, "shop.tov", CrLf({"4607001234567", "4607001234567"}),
         Cat({{"Проверка файла формата 'TOV'", "Проверка частного файла sh.tov"},
              BarcodesEnd(2, {"Дубл.ш-код: 4607001234567, записи: 1<->2"})})},
        {"kod.tov refused by the barcode check", Barcodes, "kod.tov", "", Refused("kod")},
        {"sh.tov refused by the code check", Codes, "sh.tov", "", Refused("sh")},
        {"num.tov refused", Codes, "num.tov", "", Refused("num")},
        {"name.tov refused", Barcodes, "Name1.tov", "", Refused("name")},
        {"opt.tov refused", Codes, "opt.tov", "", Refused("opt")},
        {"bare LF", Codes, "a.tov", WithCode(1) + "\n",
         CommonCodes({"Ошибка в файле в строке 1", "Неожиданный конец файла (нет 0x0D в конце строки)",
                      "Операция не выполнена"})},
        {"unterminated clear command", Codes, "a.tov", CrLf({WithCode(1)}) + "$$$CLR",
         CommonCodes({"Ошибка в файле в строке 2", "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)",
                      "Операция не выполнена"})},
        {"line of 79 characters", Barcodes, "a.tov", CrLf({WithCode(1) + "1"}),
         CommonBarcodes({"Ошибка в файле в строке 1", "Превышена длина строки", "Операция не выполнена"})},
        {"60000 lines", Codes, "big.tov", big + NumberedRec(1) + "\r\n",
         CommonCodes(Cat({Progress(60000, "Считана запись "), {"Ошибка", "Превышена длина файла"}, Failed}))},
        {"59999 records", Codes, "big.tov", big,
         CommonCodes(Cat({Progress(60000, "Считана запись "), {ReadCount(59999), "Проверка начата"},
                          Progress(59999), {"Проверка завершена:", "Обработано 59999 зап.", "Дублированных кодов НЕТ"}}))},
    };
    for (const Case& c : cases) {
        const std::string path = "bd_tovar/" + c.file;
        const CheckRun run = RunCheck(c.item, path, {{path, c.bytes}});
        // The status is 0 even for rows that end in "Операция не выполнена": a refused or failed
        // check does not make the program itself fail.
        EXPECT_EQ(run.result.status, 0) << c.what;
        // The output is cut to 4000 bytes because the rows with big files would otherwise flood
        // the report.
        EXPECT_EQ(run.lines, Checked(path, c.expected)) << c.what << "\n" << run.result.Output().substr(0, 4000);
    }
}

}  // namespace
