// The product table window end to end: bdtovar-run plays the user on small
// common files through the window's verbs; the output after start-up and
// the files left behind are compared exactly (files byte for byte).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/records_fixtures.h"
#include "tests/scenario_harness.h"

namespace {

using namespace records_test;
using Lines = std::vector<std::string>;

const std::string R1 = Record("7", "4607001234567", "00000123", "Хлеб", "0000001250", "05", "1200");
const std::string R2 = Record("7", "4600000000008", "00000456", "Молоко", "0000000005", "00", "0000");
const std::string R3 = Record("0", "4600000000003", "00000789", "Сыр", "0000010000", "16", "1234");
const std::string Goods = FileLines({R1, R2, R3});

// The rows of Goods as a `show` prints them.
const std::string Row1 = "[row 1] deleted=no barcode=\"4607001234567\" code=\"123\" name=\"Хлеб\" price=\"12.50\" dept=\"5\" taxes=\"1200\"";
const std::string Row2 = "[row 2] deleted=no barcode=\"4600000000008\" code=\"456\" name=\"Молоко\" price=\"0.05\" dept=\"0\" taxes=\"0000\"";
const std::string Row3 = "[row 3] deleted=yes barcode=\"4600000000003\" code=\"789\" name=\"Сыр\" price=\"100.00\" dept=\"16\" taxes=\"1234\"";
// Goods' findings: a wrong check digit of record 1 (a deleted record gets no warning).
const char* const Finding1 = "Запись 1. Неверная контрольная цифра штрих-кода 4607001234567, должна быть 2";

// The [table] line of bd_tovar/NAME.
std::string Table(const char* name, unsigned rows, unsigned shown, unsigned selected, bool changed, unsigned findings) {
    return std::string("[table] file=\"bd_tovar/") + name + "\" rows=" + std::to_string(rows) +
           " shown=" + std::to_string(shown) + " selected=" + std::to_string(selected) +
           " changed=" + (changed ? "yes" : "no") + " findings=" + std::to_string(findings);
}

// Choosing and loading bd_tovar/NAME for the window, and its first line.
Lines Opened(const char* name, unsigned records, unsigned findings) {
    const std::string path = std::string("bd_tovar/") + name;
    return {"Таблица товаров", "[dialog input $W/bd_tovar *.tov|*.tov] " + path, "Файл:", path,
            "Из файла считано " + std::to_string(records) + " зап.", Table(name, records, records, 0, false, findings)};
}

const std::string Open = "group 2\nitem 6\npress execute\nopen bd_tovar/goods.tov\n";
const Lines Saved3 = {"Сохранение внесенных изменений", "Сохранение файла. Подождите", "Cохранено записей 3",
                      "Выполнение успешно закончено"};
const Lines Closed = {"[table closed]", "Работа завершена", "[exit]"};

std::vector<Fixture> WithSetUp(std::vector<Fixture> files) {
    files.push_back({"log/", ""});
    files.push_back({"bd.cfg", "03"});
    files.push_back({"ports.cfg", ""});
    return files;
}

Lines Normalised(const ScenarioResult& r) {
    Lines lines = AfterStartUp(r);
    for (std::string& line : lines)
        for (size_t at; (at = line.find(r.dir)) != std::string::npos;) line.replace(at, r.dir.size(), "$W");
    return lines;
}

std::string Joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct FileAfter {
    std::string path;
    std::string bytes;
    bool exists = true;
};

struct Case {
    const char* name;
    std::vector<Fixture> files;
    std::string scenario;
    Lines output;                       // after start-up, "$W" for the work directory
    std::vector<FileAfter> after = {};  // compared byte for byte
    int status = 0;
};

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScenarioResult r = RunScenario(c.scenario, WithSetUp(c.files));
        EXPECT_EQ(r.status, c.status) << r.Output() << r.errors;
        EXPECT_EQ(Joined(Normalised(r)), Joined(c.output));
        for (const FileAfter& f : c.after) {
            EXPECT_EQ(r.Exists(f.path), f.exists) << f.path;
            if (f.exists) {
                EXPECT_EQ(U(r.Read(f.path)), U(f.bytes)) << f.path;
            }
        }
    }
}

// A record line with `to` put at `offset`.
std::string Patched(std::string line, size_t offset, const std::string& to) {
    return line.replace(offset, to.size(), to);
}

}  // namespace

TEST(TableWindowScenarios, LookingSearchingFilteringAndSorting) {
    RunCases({
        {"the window opens on every record; closed unchanged it leaves the file alone",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "show\npress close\n",
         Join({Opened("goods.tov", 3, 1), {Table("goods.tov", 3, 3, 0, false, 1), Row1, Row2, Row3}, Closed}),
         {{"bd_tovar/goods.tov", Goods}, {"bd_tovar/goods.bak", "", false}}},
        {"the search finds names in either case, and codes and barcodes by their beginning",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "find МОЛ\nshow\nfind хЛЕ\nshow\nfind 78\nshow\nfind 46070\nshow\nfind 23\nshow\nfind \"\"\nshow\n",
         Join({Opened("goods.tov", 3, 1),
               {Table("goods.tov", 3, 1, 0, false, 1), Row2, Table("goods.tov", 3, 1, 0, false, 1), Row1,
                Table("goods.tov", 3, 1, 0, false, 1), Row3, Table("goods.tov", 3, 1, 0, false, 1), Row1,
                Table("goods.tov", 3, 0, 0, false, 1), Table("goods.tov", 3, 3, 0, false, 1), Row1, Row2, Row3},
               Closed})},
        {"the filters: rows with findings, deleted rows, every row; the search applies too",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "filter problems\nshow\nfilter deleted\nshow\nfind 4\nshow\nfilter all\nshow\n",
         Join({Opened("goods.tov", 3, 1),
               {Table("goods.tov", 3, 1, 0, false, 1), Row1, Table("goods.tov", 3, 1, 0, false, 1), Row3,
                Table("goods.tov", 3, 1, 0, false, 1), Row3, Table("goods.tov", 3, 3, 0, false, 1), Row1, Row2, Row3},
               Closed})},
        {"a column sorts, the same column again reverses, the number column gives the file order",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "sort price\nshow\nsort price\nshow\nsort name\nshow\nsort number\nshow\nsort number\nshow\n",
         Join({Opened("goods.tov", 3, 1),
               {Table("goods.tov", 3, 3, 0, false, 1), Row2, Row1, Row3, Table("goods.tov", 3, 3, 0, false, 1), Row3,
                Row1, Row2, Table("goods.tov", 3, 3, 0, false, 1), Row2, Row3, Row1,
                Table("goods.tov", 3, 3, 0, false, 1), Row1, Row2, Row3, Table("goods.tov", 3, 3, 0, false, 1), Row3,
                Row2, Row1},
               Closed})},
    });
}

TEST(TableWindowScenarios, EditingCellsWithTheEditorsRules) {
    const std::string edited = FileLines({Patched(Patched(R1, 62, "0000001299"), 22, W("Хлеб ржаной") + "                             "),
                                          R2, R3}) + "$$$CLR\r\n";
    RunCases({
        {"accepted cells are stored as the editor packs them; the check box writes the clear command",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "select 1\ncell price 12,99\ncell name \"Хлеб ржаной\"\nflag 1\nshow\npress save\nshow\npress close\n",
         Join({Opened("goods.tov", 3, 1),
               {Table("goods.tov", 3, 3, 1, true, 1),
                "[row 1] deleted=no barcode=\"4607001234567\" code=\"123\" name=\"Хлеб ржаной\" price=\"12.99\" dept=\"5\" taxes=\"1200\"",
                Row2, Row3},
               Saved3,
               {Table("goods.tov", 3, 3, 1, false, 1),
                "[row 1] deleted=no barcode=\"4607001234567\" code=\"123\" name=\"Хлеб ржаной\" price=\"12.99\" dept=\"5\" taxes=\"1200\"",
                Row2, Row3},
               Closed}),
         {{"bd_tovar/goods.tov", edited}, {"bd_tovar/goods.bak", Goods}}},
        {"refused cells show the editor's messages and keep their values",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "select 2\ncell price 12.5\ncell price 123456789\ncell code 00000000\ncell code 12a\n"
                "cell code 123456789\ncell barcode 0000000000000\ncell dept 17\ncell taxes 1120\ncell taxes 5000\n"
                "cell taxes 123\nshow\npress close\n",
         Join({Opened("goods.tov", 3, 1),
               {"[message] Неверный формат или значение в поле 'Цена'", "[message] Ошибка записи БД товаров. Цена товара",
                "[message] Нулевое значение в поле 'Код'", "[message] Неверное значение в поле 'Код'",
                "[message] Неверный формат в поле 'Код'", "[message] Нулевое значение в поле 'Штрих-код'",
                "[message] Неверное значение в поле 'Отдел'", "[message] Дублирующиеся налоги",
                "[message] Неверное значение в поле 'Налоги'", "[message] Неверный формат в поле 'Налоги'",
                Table("goods.tov", 3, 3, 1, false, 1), Row1, Row2, Row3},
               Closed}),
         {{"bd_tovar/goods.tov", Goods}}},
        {"a name longer than 40 is cut as the editor cuts it; a short code is zero-filled",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "select 2\ncell name 123456789012345678901234567890123456789012345\ncell code 7\npress save\npress close\n",
         Join({Opened("goods.tov", 3, 1), Saved3, Closed}),
         {{"bd_tovar/goods.tov",
           FileLines({R1, Patched(Patched(R2, 22, "1234567890123456789012345678901234567890"), 14, "00000007"), R3})}}},
    });
}

TEST(TableWindowScenarios, AddingDeletingRestoringUndoAndRedo) {
    const std::string added = "7" "0000000000000" "00000000" + std::string(40, ' ') + "0000000000" "00" "0000";
    RunCases({
        {"add, delete and restore, undone and redone, then saved",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "press add\nselect 1\npress delete\nselect 3\npress restore\nshow\npress undo\npress undo\n"
                "press undo\nshow\npress redo\npress redo\nshow\npress save\npress close\n",
         Join({Opened("goods.tov", 3, 1),
               {Table("goods.tov", 4, 4, 1, true, 1),
                "[row 1] deleted=yes barcode=\"4607001234567\" code=\"123\" name=\"Хлеб\" price=\"12.50\" dept=\"5\" taxes=\"1200\"",
                Row2,
                "[row 3] deleted=no barcode=\"4600000000003\" code=\"789\" name=\"Сыр\" price=\"100.00\" dept=\"16\" taxes=\"1234\"",
                "[row 4] deleted=no barcode=\"0\" code=\"0\" name=\"\" price=\"0.00\" dept=\"0\" taxes=\"0000\"",
                Table("goods.tov", 3, 3, 1, false, 1), Row1, Row2, Row3,
                Table("goods.tov", 4, 4, 1, true, 1),
                "[row 1] deleted=yes barcode=\"4607001234567\" code=\"123\" name=\"Хлеб\" price=\"12.50\" dept=\"5\" taxes=\"1200\"",
                Row2, Row3, "[row 4] deleted=no barcode=\"0\" code=\"0\" name=\"\" price=\"0.00\" dept=\"0\" taxes=\"0000\""},
               {"Сохранение внесенных изменений", "Сохранение файла. Подождите", "Cохранено записей 4",
                "Выполнение успешно закончено"},
               Closed}),
         {{"bd_tovar/goods.tov", FileLines({Patched(R1, 0, "0"), R2, R3, added})}}},
        {"undo with nothing to undo changes nothing",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "press undo\npress redo\nshow\npress close\n",
         Join({Opened("goods.tov", 3, 1), {Table("goods.tov", 3, 3, 0, false, 1), Row1, Row2, Row3}, Closed})},
    });
}

TEST(TableWindowScenarios, ClosingWithChangesAsksToSave) {
    const std::string deleted = FileLines({R1, Patched(R2, 0, "0"), R3});
    const std::string question = "[question Таблица товаров — goods.tov] Сохранить изменения?";
    const std::string change = Open + "select 2\npress delete\npress close\n";
    RunCases({
        {"Да saves, then the window closes",
         {{"bd_tovar/goods.tov", Goods}},
         change + "yes\n",
         Join({Opened("goods.tov", 3, 1), {question, "[answer] yes"}, Saved3, Closed}),
         {{"bd_tovar/goods.tov", deleted}, {"bd_tovar/goods.bak", Goods}}},
        {"Нет drops the changes: the operation fails",
         {{"bd_tovar/goods.tov", Goods}},
         change + "no\n",
         Join({Opened("goods.tov", 3, 1), {question, "[answer] no", "Изменения не сохранены", "[table closed]",
                                            "Операция не выполнена", "Работа завершена", "[exit]"}}),
         {{"bd_tovar/goods.tov", Goods}, {"bd_tovar/goods.bak", "", false}}},
        {"Отмена stays in the window",
         {{"bd_tovar/goods.tov", Goods}},
         change + "cancel\nshow\npress undo\npress close\n",
         Join({Opened("goods.tov", 3, 1),
               {question, "[answer] cancel", Table("goods.tov", 3, 3, 1, true, 1), Row1,
                "[row 2] deleted=yes barcode=\"4600000000008\" code=\"456\" name=\"Молоко\" price=\"0.05\" dept=\"0\" taxes=\"0000\"",
                Row3},
               Closed}),
         {{"bd_tovar/goods.tov", Goods}}},
    });
}
