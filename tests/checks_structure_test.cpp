// "1.Корректность данных и структуры" end to end: one chosen file of each
// kind and the lines the check logs, as a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/checks_scenario.h"
#include "tests/test_backend.h"

namespace {

using Lines = std::vector<std::string>;

// A clear command gives this text instead of record faults, yet it takes a number like a record:
// in the case of record, command, deleted record, the deletion is reported at record 3 and the
// count is 3.
const std::string Clear = "Присутствует команда требования очистки старой БД перед загрузкой новой БД";
const Lines Fine = {"Проверка файла завершена:", "Успешно"};
// The third line appears only when the operation fails, which is why Fine has two.
const Lines Faults = {"Проверка файла завершена:", "Обнаружены ошибки", "Операция не выполнена"};

// Parts are joined in order, and an empty part adds nothing. Single lines have to be wrapped in
// braces to form a part, as in {CheckedCount(1)}.
Lines Cat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
// The second heading tells the full file from the partial kinds, so a wrong choice by file name
// shows up on this line.
Lines Tov(const char* heading, Lines rest) { return Cat({{"Проверка файла формата 'TOV'", heading}, rest}); }
Lines Common(Lines rest) { return Tov("Проверка полного файла БД товаров", rest); }
Lines Spr(Lines rest) { return Cat({{"Проверка файла формата 'SPR'"}, rest}); }
std::string CheckedCount(unsigned n) { return "В файле проверено записей " + std::to_string(n); }
// A line that cannot be read ends the check at once: no record count and no verdict follow, only
// the reason and the failure line.
Lines LineError(unsigned n, const char* reason) {
    return {"Ошибка в файле в строке " + std::to_string(n), reason, "Операция не выполнена"};
}
// For a file that ends before the LF: a last line with no ending or with CR alone.
const char* const NoCrLf = "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)";
// For an LF with no CR before it.
const char* const NoCr = "Неожиданный конец файла (нет 0x0D в конце строки)";
// The limit depends on the kind: 78 characters in a full record, 1 in num.tov, 8 in kod.tov, 40 in
// name.tov. Shorter lines are read, and their missing digits become record faults.
const char* const TooLong = "Превышена длина строки";
std::string Pos(unsigned r, unsigned p) {
    return "Запись " + std::to_string(r) + ", позиция " + std::to_string(p) + ". Недопустимый символ";
}
Lines Positions(unsigned r, unsigned first, unsigned last) {
    Lines out;
    for (unsigned p = first; p <= last; ++p) out.push_back(Pos(r, p));
    return out;
}
// A missing tax digit counts as out of range: a line of 77 characters gives 1, one that ends
// before the taxes gives 4.
Lines BadTaxes(unsigned r, unsigned count) {
    return Lines(count, "Запись " + std::to_string(r) + ". Недопустимый налог");
}
// `read` counts each line, so the total also holds scheme lines and clear commands: with 14 read,
// 2 of kind 1 and 1 of kind 2 it is 11, made up of nine products, one scheme and one $$$CLR. The
// two kinds together must not exceed `read`, as the subtraction is unsigned.
Lines SprSummary(unsigned read, unsigned kind1, unsigned kind2) {
    return {CheckedCount(read), "Записей, не поддерживаемых в ЮРМ:",
            "не являющиеся записью БД (1)          : " + std::to_string(kind1),
            "записей с кол.разд.';' не равным 17(2): " + std::to_string(kind2),
            "Всего записей БД товаров                  : " + std::to_string(read - kind1 - kind2)};
}

// The last line too ends in CR LF, so only the number of lines can stop a big file: 59999 pass,
// 60000 do not. The passing case still expects the progress line for 60000, though 59999 are
// counted.
std::string Many(unsigned n, const std::string& line) {
    std::string bytes;
    for (unsigned i = 0; i < n; ++i) bytes += line + "\r\n";
    return bytes;
}

// An 'SPR' product line with 17 separators.
std::string Product(const std::string& code, const std::string& dept = "3", const std::string& scheme = "2") {
    // 18 fields make 17 separators; one more `;` at the end makes the line kind 2. The name starts
    // at offset 16 when the code has one digit, which the case with a NUL in the name relies on.
    return code + ";4607001234567;" + W("Кефир") + ";x;45.9;x;x;x;" + dept + ";x;" + scheme + ";f;g;h;i;j;k;l";
}

struct Case {
    const char* what;
    // The extension and the beginning of the name choose the rules, so nam.tov is a full file
    // while numbers.tov is read as num.tov.
    std::string file;   // chosen, under bd_tovar/
    // A std::string built with an explicit length keeps NUL bytes, which a plain literal would cut
    // off.
    std::string bytes;
    Lines expected;     // after "Проверка файла:" and the path
};

// Built on the first call, which comes from the test body, when the constants used in the cases,
// such as Clear and Fine, already exist. Later calls return the same table.
const std::vector<Case>& Cases() {
    // Some cases depend on exact bytes. The barcode with C0 and FF is split into two literals
    // because a hex escape would otherwise take in the digits after it; those bytes sit at offsets
    // 6 and 7, so positions 7 and 8 are faults. A NUL at offset 30 falls in the name, so only
    // positions 63 to 78 and the four taxes are reported although the line has 78 bytes. The 'SPR'
    // product with a NUL in its name has 2 separators before it, not 17, and is kind 2.
    static const std::vector<Case> cases = {
        // Common file.
        {"empty file", "a.tov", "", Common(Cat({{CheckedCount(0)}, Fine}))},
        {"valid records and a clear command", "a.tov", CrLf({Rec(), "$$$CLR", Rec('0')}),
         Common(Cat({{Clear, "Запись 3 помечена как удаленная", CheckedCount(3)}, Fine}))},
        {"clear command with trailing text", "a.tov", CrLf({"$$$CLR old database", Rec()}),
         Common(Cat({{Clear, CheckedCount(2)}, Fine}))},
        {"two dollar signs are an incorrect record", "a.tov", CrLf({"$$CLR"}),
         Common(Cat({Positions(1, 1, 22), Positions(1, 63, 78), BadTaxes(1, 4), {CheckedCount(1)}, Faults}))},
        {"blank at position 20, status X, duplicate taxes", "a.tov",
         CrLf({Rec('7', "4607001234567", "00000 23"), Rec('X'), Rec('7', "4607001234567", "00000123", "Сыр",
                                                                "0000001250", "05", "1102")}),
         Common(Cat({{Pos(1, 20), Pos(2, 1), "Запись 3. Дублирующиеся налоги", "Запись 3. Дублирующиеся налоги",
                      CheckedCount(3)},
                     Faults}))},
        {"department 17 and tax 5", "a.tov", CrLf({Rec('7', "4607001234567", "00000123", "Сыр", "0000001250", "17", "5000")}),
         Common(Cat({{"Запись 1, Недопустимый номер отдела", "Запись 1. Недопустимый налог", CheckedCount(1)}, Faults}))},
        {"bytes 0x80-0xFF in the name pass, in the barcode not", "a.tov",
         CrLf({Rec('7', "4607001234567", "00000123", "\xD0\x81\xD1\x91\xC2\xA0\xE2\x80\xA6"),
               Rec('7', "46070\xC0\xFF" "234567")}),
         Common(Cat({{Pos(2, 7), Pos(2, 8), CheckedCount(2)}, Faults}))},
        {"NUL byte ends the line's text", "a.tov", CrLf({Rec().replace(30, 1, std::string(1, '\0'))}),
         Common(Cat({Positions(1, 63, 78), BadTaxes(1, 4), {CheckedCount(1)}, Faults}))},
        {"empty line", "a.tov", CrLf({Rec(), ""}),
         Common(Cat({Positions(2, 1, 22), Positions(2, 63, 78), BadTaxes(2, 4), {CheckedCount(2)}, Faults}))},
        {"line of 77 characters", "a.tov", CrLf({Rec().substr(0, 77)}),
         Common(Cat({{Pos(1, 78)}, BadTaxes(1, 1), {CheckedCount(1)}, Faults}))},
        {"line of 79 characters", "a.tov", CrLf({Rec(), Rec() + "9"}), Common(LineError(2, TooLong))},
        {"line of 80 characters", "a.tov", CrLf({Rec() + "99"}), Common(LineError(1, TooLong))},
        {"line of 300 characters", "a.tov", CrLf({std::string(300, '7')}), Common(LineError(1, TooLong))},
        {"bare LF", "a.tov", Rec() + "\n", Common(LineError(1, NoCr))},
        {"last line without CR LF", "a.tov", CrLf({Rec()}) + Rec(), Common(LineError(2, NoCrLf))},
        {"last line ends in CR only", "a.tov", Rec() + "\r", Common(LineError(1, NoCrLf))},
        {"59999 lines", "big.tov", Many(59999, Rec()), Common(Cat({Progress(60000), {CheckedCount(59999)}, Fine}))},
        {"60000 lines", "big.tov", Many(60000, Rec()),
         Common(Cat({Progress(60000), {"Ошибка", "Превышена длина файла", "Операция не выполнена"}}))},
        {"nam.tov is a common file", "nam.tov", CrLf({Rec()}), Common(Cat({{CheckedCount(1)}, Fine}))},

        // Partial files, told by the beginning of the name in any letter case.
        {"num.tov", "NUM.TOV", CrLf({"7", "0", "X", ""}),
         Tov("Проверка файла частного num.tov",
             Cat({{"Запись 2 помечена как удаленная", "Запись 3 некорректна", "Запись 4 некорректна", CheckedCount(4)},
                  Faults}))},
        {"num.tov line of two characters", "numbers.tov", CrLf({"7", "77"}),
         Tov("Проверка файла частного num.tov", LineError(2, TooLong))},
        {"kod.tov of 5 digits reports 6, 7, 8", "kod.tov", CrLf({"00000123", "12345"}),
         Tov("Проверка частного файла kod.tov", Cat({Positions(2, 6, 8), {CheckedCount(2)}, Faults}))},
        {"kod.tov of 9 digits", "kod.tov", CrLf({"123456789"}),
         Tov("Проверка частного файла kod.tov", LineError(1, TooLong))},
        {"sh.tov", "Shop.tov", CrLf({"4607001234567", "46070012345x7"}),
         Tov("Проверка частного файла sh.tov", Cat({{Pos(2, 12), CheckedCount(2)}, Faults}))},
        {"name.tov of 40 characters passes", "name.tov", CrLf({W(std::string("Ёлка") + std::string(36, '\x01'))}),
         Tov("Проверка частного файла name.tov", Cat({{CheckedCount(1)}, Fine}))},
        {"name.tov of 41 characters", "name.tov", CrLf({std::string(41, 'n')}),
         Tov("Проверка частного файла name.tov", LineError(1, TooLong))},
        {"opt.tov", "Opt2.tov", CrLf({"0000001250051200", "0000001250171102", "00000012"}),
         Tov("Проверка частного файла opt.tov",
             Cat({{"Запись 2, Недопустимый номер отдела", "Запись 2. Дублирующиеся налоги",
                   "Запись 2. Дублирующиеся налоги"},
                  Positions(3, 9, 16), BadTaxes(3, 4), {CheckedCount(3)}, Faults}))},
        {"empty partial file", "opt.tov", "", Tov("Проверка частного файла opt.tov", Cat({{CheckedCount(0)}, Fine}))},

        // 'SPR' catalogue.
        {"SPR counters 2, 1 and 10", "c.spr",
         CrLf({"", "*2;VAT;1,1", "text line", Product("1") + ";", Product("2"), Product("3"), Product("4"),
               Product("5"), Product("6"), Product("7"), Product("8"), Product("9"), Product("10"), "$$$CLR"}),
         Spr(Cat({{"Cтрока 1 пропущена: в ЮРМ не поддерживается (1)", "Cтрока 2 - загружена налоговая схема 2...",
                   "Cтрока 3 пропущена: в ЮРМ не поддерживается (1)",
                   "Cтрока 4 пропущена: в ЮРМ не поддерживается (2)", Clear},
                  SprSummary(14, 2, 1), Fine}))},
        {"SPR malformed tax schemes are no fault", "c.spr",
         CrLf({"*", "*123456789;x;1,1", "*1;x", "*1;x;", "*1;x;5,1", "*1;x;1,", "*;x;1,2", Product("1", "3", "0")}),
         Spr(Cat({{"Cтрока 1 - ошибка структуры налоговой схемы ...",
                   "Cтрока 2 - ошибка структуры налоговой схемы 1...",
                   "Cтрока 3 - ошибка структуры налоговой схемы 1...",
                   "Cтрока 4 - ошибка значений в налоговой схеме 1...",
                   "Cтрока 5 - ошибка значений в налоговой схеме 1...",
                   "Cтрока 6 - ошибка значений в налоговой схеме 1...",
                   "Cтрока 7 - загружена налоговая схема ;..."},
                  SprSummary(8, 0, 0), Fine}))},
        {"SPR scheme setting one tax twice: duplicate taxes", "c.spr",
         CrLf({"*4;a;1,2", "*4;b;3,2", Product("1", "3", "4")}),
         Spr(Cat({{"Cтрока 1 - загружена налоговая схема 4...", "Cтрока 2 - загружена налоговая схема 4...",
                   "Запись 3. Дублирующиеся налоги", "Запись 3. Дублирующиеся налоги"},
                  SprSummary(3, 0, 0), Faults}))},
        {"SPR product line that cannot be converted stops at once", "c.spr",
         CrLf({Product("1"), Product("2", "17"), Product("3")}), Spr({"Ошибка в строке 2", "Операция не выполнена"})},
        {"SPR last line $$$CLR without CR LF ends normally", "c.spr", CrLf({Product("1")}) + "$$$CLR",
         Spr(Cat({{Clear}, SprSummary(2, 0, 0), Fine}))},
        {"SPR $$$CLR with a bare LF keeps only $$$CL", "c.spr", "$$$CLR\n", Spr(LineError(1, NoCr))},
        {"SPR $$$CLRx with a bare LF is a clear command", "c.spr", "$$$CLRx\n",
         Spr(Cat({{Clear}, SprSummary(1, 0, 0), Fine}))},
        {"SPR last product line without CR LF", "c.spr", CrLf({Product("1")}) + Product("2"),
         Spr(LineError(2, NoCrLf))},
        {"SPR line of 297 separators", "c.spr", CrLf({"1" + std::string(297, ';')}),
         Spr(Cat({{"Cтрока 1 пропущена: в ЮРМ не поддерживается (2)"}, SprSummary(1, 0, 1), Fine}))},
        {"SPR line of 300 separators is too long", "c.spr", CrLf({"1" + std::string(300, ';')}),
         Spr(LineError(1, TooLong))},
        {"SPR NUL byte and high bytes are text", "c.spr",
         CrLf({std::string("\0abc", 4), "\xFF\x80;", Product("1").replace(16, 3, "\x98\xAD\x00", 3)}),
         Spr(Cat({{"Cтрока 1 пропущена: в ЮРМ не поддерживается (1)",
                   "Cтрока 2 пропущена: в ЮРМ не поддерживается (1)",
                   "Cтрока 3 пропущена: в ЮРМ не поддерживается (2)"},
                  SprSummary(3, 2, 1), Fine}))},
    };
    return cases;
}

TEST(CheckFileStructureScenario, EveryKindAndItsLines) {
    for (const Case& c : Cases()) {
        const std::string path = "bd_tovar/" + c.file;
        const CheckRun run = RunCheck(1, path, {{path, c.bytes}});
        // Faults found by a check show in its log lines; the program itself must still end with 0.
        EXPECT_EQ(run.result.status, 0) << c.what;
        EXPECT_EQ(run.lines, Checked(path, c.expected)) << c.what << "\n" << run.result.Output();
        EXPECT_EQ(run.result.Read(path), c.bytes) << c.what << ": the check changes no file";
    }
}

// 60000 tax-scheme lines: the first 100 load, the others find no room; the
// check stops at the 60000th line.
TEST(CheckFileStructureScenario, SprOfSixtyThousandLines) {
    const std::string path = "bd_tovar/c.spr";
    const CheckRun run = RunCheck(1, path, {{path, Many(60000, "*1;x;1,1")}});
    Lines expected = {"Проверка файла формата 'SPR'"};
    for (unsigned n = 1; n <= 60000; ++n) {
        // At a full thousand the progress line comes before the message of the line itself.
        if (n % 1000 == 0) expected.push_back("Обработана запись " + std::to_string(n));
        expected.push_back("Cтрока " + std::to_string(n) + (n <= 100 ? " - загружена налоговая схема 1..."
                                                                      : " - нет места для загрузки налоговой схемы 1..."));
    }
    expected.insert(expected.end(), {"Ошибка", "Превышена длина файла", "Операция не выполнена"});
    EXPECT_EQ(run.lines, Checked(path, expected));
}

}  // namespace
