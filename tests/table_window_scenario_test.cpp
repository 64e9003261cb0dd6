// The product table window end to end: bdtovar-run plays the user on small
// common files through the window's verbs; the output after start-up and
// the files left behind are compared exactly (files byte for byte).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/pdf_readback.h"
#include "tests/record_scenarios.h"
#include "tests/records_fixtures.h"
#include "tests/scenario_harness.h"

namespace {

using namespace records_test;

// The EAN-13 check digit of 460700123456 is worked out from 13 (digits in odd places) plus 3 * 25
// (digits in even places) = 88, which takes 2 to reach 90. The record ends in 7, so it carries the
// single finding of the unedited file.
const std::string R1 = Record("7", "4607001234567", "00000123", "Хлеб", "0000001250", "05", "1200");
// A clean record: 22 + 8 = 30, so its check digit is right. The price of 5 hundredths is small on
// purpose of the rounding cases below, where 10% of it is half a unit.
const std::string R2 = Record("7", "4600000000008", "00000456", "Молоко", "0000000005", "00", "0000");
// Status "0" is the deleted mark, "7" a live record. The check digit 3 is wrong too (8 would be
// right), but that yields a finding only once the record is restored, which the undo scenario
// relies on.
const std::string R3 = Record("0", "4600000000003", "00000789", "Сыр", "0000010000", "16", "1234");
const std::string Goods = FileLines({R1, R2, R3});

// The rows of Goods as a `show` prints them.
const std::string Row1 = "[row 1] deleted=no barcode=\"4607001234567\" code=\"123\" name=\"Хлеб\" price=\"12.50\" dept=\"5\" taxes=\"1200\"";
// Shown cells differ from stored fields: code and department lose their leading zeros, the price
// is stored in hundredths (0000000005 is 0.05), and the taxes keep their four digits.
const std::string Row2 = "[row 2] deleted=no barcode=\"4600000000008\" code=\"456\" name=\"Молоко\" price=\"0.05\" dept=\"0\" taxes=\"0000\"";
const std::string Row3 = "[row 3] deleted=yes barcode=\"4600000000003\" code=\"789\" name=\"Сыр\" price=\"100.00\" dept=\"16\" taxes=\"1234\"";
// Goods' findings: a wrong check digit of record 1 (a deleted record gets no warning).
const char* const Finding1 = "Запись 1. Неверная контрольная цифра штрих-кода 4607001234567, должна быть 2";

// The [table] line of bd_tovar/NAME.
std::string Table(const char* name, unsigned rows, unsigned shown, unsigned selected, bool changed, unsigned findings) {
    // The counts have different scopes: rows and findings cover the whole table, while shown
    // covers what the filter and search leave. A search that hides row 1 therefore still prints
    // its finding in the count.
    return std::string("[table] file=\"bd_tovar/") + name + "\" rows=" + std::to_string(rows) +
           " shown=" + std::to_string(shown) + " selected=" + std::to_string(selected) +
           " changed=" + (changed ? "yes" : "no") + " findings=" + std::to_string(findings);
}

// Choosing and loading bd_tovar/NAME for the window, and its first line.
Lines Opened(const char* name, unsigned records, unsigned findings) {
    // The qualification is needed: a plain Opened in this namespace would find this function
    // itself and hide the one with three texts and numbers. The record count serves twice, as rows
    // and as shown, because the window opens unfiltered, with nothing selected or changed.
    return Join({records_test::Opened("Таблица товаров", name, records), {Table(name, records, records, 0, false, findings)}});
}

const std::string Open = "group 2\nitem 6\npress execute\nopen bd_tovar/goods.tov\n";
// The number counts records whether deleted or not, and leaves out the $$$CLR line, so the cases
// that write that command still expect 3.
const Lines Saved3 = {"Сохранение внесенных изменений", "Сохранение файла. Подождите", "Cохранено записей 3",
                      "Выполнение успешно закончено"};
// The ending of a window closed with nothing left to save. Several cases stop without "press
// close" and still expect it, so the end of a scenario must close an unchanged window the same
// way. Dropped changes end differently and spell out their own lines.
const Lines Closed = {"[table closed]", "Таблица товаров закрыта", "Работа завершена", "[exit]"};

// A record line with `to` put at `offset`.
std::string Patched(std::string line, size_t offset, const std::string& to) {
    // The line is a copy, so the shared records stay intact, and its length is kept because as
    // many bytes go out as come in. The text must fill its whole field or old bytes remain behind
    // it. Fields begin at 0 (status), 1 (barcode), 14 (code), 22 (name, 40 bytes), 62 (price, 10
    // bytes), 72 (department) and 74 (taxes).
    return line.replace(offset, to.size(), to);
}

}  // namespace

// Search matches the beginning of the code as shown, without zeros: 78 finds 00000789, but 23 does
// not find 123. In the filter case "find 4" under the deleted filter leaves row 3 alone; with the
// filter lifted the same search still shows three rows, since each barcode begins with 4. Sorting
// by a new column starts ascending even after a reversed one: names give Молоко, Сыр, Хлеб.
TEST(TableWindowScenarios, LookingSearchingFilteringAndSorting) {
    // A case gives its title, the files before, the scenario, the exact output and, where wanted,
    // the files after. An entry ending in false expects the file to be absent: without a save
    // there must be no goods.bak.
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

// A refused cell must leave no trace: after ten refusals the table still says changed=no, and
// closing asks nothing. The price 123456789 would be 12345678900 hundredths, eleven digits for a
// field of ten. Department 17 is one past the 16 that record 3 holds. In the taxes 1120 repeats a
// 1, while repeated zeros, as in 1200, are accepted.
TEST(TableWindowScenarios, EditingCellsWithTheEditorsRules) {
    // The new name has 11 letters, one byte each after W, so 29 spaces fill the field of 40.
    // Without them the price behind it would still stand, but the tail of the field would not be
    // as the editor packs it. The comma price 12,99 is stored as 0000001299.
    const std::string edited = FileLines({Patched(Patched(R1, 62, "0000001299"), 22, W("Хлеб ржаной") + "                             "),
                                          R2, R3}) + "$$$CLR\r\n";
    // In the clear command case the file has four lines but opens with 3 records. The first save
    // drops the command, so goods.bak, which holds the file as it was before the latest save,
    // equals Goods after the second one. The command returns after the last record, not at its old
    // place behind record 1. The undo and redo between the saves show that the flag takes part in
    // the undo history.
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
        {"the clear command of the file: cleared and saved it goes; checked, undone, redone it comes back at the end",
         {{"bd_tovar/goods.tov", FileLines({R1, "$$$CLR", R2, R3})}},
         Open + "flag 0\npress save\nflag 1\npress undo\npress redo\npress save\npress close\n",
         Join({Opened("goods.tov", 3, 1), Saved3, Saved3, Closed}),
         {{"bd_tovar/goods.tov", Goods + "$$$CLR\r\n"}, {"bd_tovar/goods.bak", Goods}}},
        {"a name longer than 40 is cut as the editor cuts it; a short code is zero-filled",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "select 2\ncell name 123456789012345678901234567890123456789012345\ncell code 7\npress save\npress close\n",
         Join({Opened("goods.tov", 3, 1), Saved3, Closed}),
         {{"bd_tovar/goods.tov",
           FileLines({R1, Patched(Patched(R2, 22, "1234567890123456789012345678901234567890"), 14, "00000007"), R3})}}},
    });
}

// After add, delete and restore, three undos lead back to the loaded state, so changed returns to
// "no" and the added row is gone. Two redos bring back the row and the deletion but not the
// restoring, which is why record 3 is saved still deleted. The first save is refused for the zero
// code of row 4; the file is written after code 5 is typed.
TEST(TableWindowScenarios, AddingDeletingRestoringUndoAndRedo) {
    // An added row starts live, with zeros for its numbers and a blank name. A zero barcode is
    // accepted by the save and gives no finding, unlike the zero price and empty name, which are
    // the row's two.
    const std::string added = "7" "0000000000000" "00000005" + std::string(40, ' ') + "0000000000" "00" "0000";
    // In the second case no row is selected before the cells are typed: adding selects the new
    // row. A code or barcode shared with a deleted record brings a message but is still stored, so
    // both records end up in the file with the same keys.
    RunCases({
        {"add, delete and restore, undone and redone; the added row saved once it has a code",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "press add\nselect 1\npress delete\nselect 3\npress restore\nshow\npress undo\npress undo\n"
                "press undo\nshow\npress redo\npress redo\nshow\npress save\nselect 4\ncell code 5\npress save\n"
                "press close\n",
         Join({Opened("goods.tov", 3, 1),
               // The findings follow: row 1 deleted loses its warning, row 3
               // restored gets one, the added row two.
               {Table("goods.tov", 4, 4, 1, true, 3),
                "[row 1] deleted=yes barcode=\"4607001234567\" code=\"123\" name=\"Хлеб\" price=\"12.50\" dept=\"5\" taxes=\"1200\"",
                Row2,
                "[row 3] deleted=no barcode=\"4600000000003\" code=\"789\" name=\"Сыр\" price=\"100.00\" dept=\"16\" taxes=\"1234\"",
                "[row 4] deleted=no barcode=\"0\" code=\"0\" name=\"\" price=\"0.00\" dept=\"0\" taxes=\"0000\"",
                Table("goods.tov", 3, 3, 1, false, 1), Row1, Row2, Row3,
                Table("goods.tov", 4, 4, 1, true, 2),
                "[row 1] deleted=yes barcode=\"4607001234567\" code=\"123\" name=\"Хлеб\" price=\"12.50\" dept=\"5\" taxes=\"1200\"",
                Row2, Row3, "[row 4] deleted=no barcode=\"0\" code=\"0\" name=\"\" price=\"0.00\" dept=\"0\" taxes=\"0000\"",
                "[message] Нулевое значение в поле 'Код'"},
               {"Сохранение внесенных изменений", "Сохранение файла. Подождите", "Cохранено записей 4",
                "Выполнение успешно закончено"},
               Closed}),
         {{"bd_tovar/goods.tov", FileLines({Patched(R1, 0, "0"), R2, R3, added})}}},
        {"a code and a barcode of a deleted record typed into an added row are told of",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "press add\ncell code 789\ncell barcode 4600000000003\npress save\npress close\n",
         Join({Opened("goods.tov", 3, 1),
               {"[message] Код 789 есть у удаленной записи 3",
                "[message] Штрих-код 4600000000003 есть у удаленной записи 3", "Сохранение внесенных изменений",
                "Сохранение файла. Подождите", "Cохранено записей 4", "Выполнение успешно закончено"},
               Closed}),
         {{"bd_tovar/goods.tov", FileLines({R1, R2, R3, "7" "4600000000003" "00000789" + std::string(40, ' ') +
                                                            "0000000000" "00" "0000"})}}},
        {"undo with nothing to undo changes nothing",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "press undo\npress redo\nshow\npress close\n",
         Join({Opened("goods.tov", 3, 1), {Table("goods.tov", 3, 3, 0, false, 1), Row1, Row2, Row3}, Closed})},
    });
}

TEST(TableWindowScenarios, ClosingWithChangesAsksToSave) {
    // Deleting changes one byte, the status, and keeps the line in the file.
    const std::string deleted = FileLines({R1, Patched(R2, 0, "0"), R3});
    const std::string question = "[question Таблица товаров — goods.tov] Сохранить изменения?";
    // Ends at the close that raises the question, so the next verb a case appends must be its
    // answer.
    const std::string change = Open + "select 2\npress delete\npress close\n";
    // After "cancel" the deletion is still there and can be undone; with it undone the table
    // counts as unchanged, and the second close asks nothing. After "no" there must be neither a
    // changed file nor a backup.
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

// The change is computed in hundredths and rounded to the step, halves away from zero. 1250 + 10%
// = 1375, which a step of 10 takes to 1380; 5 + 10% = 5.5 goes to 10. With a step of 1, 5 - 10% =
// 4.5 goes back to 5 and is not counted. Record 1 then goes 1250, 1281.25 to 1300 (step 100),
// 1306.5 to 1000 (step 1000).
TEST(TableWindowScenarios, BulkPriceChange) {
    // A price of 1000000.00 that fits, but not after +10000%: 100000000 * 101 = 10100000000 has
    // eleven digits. Records 1 and 2 would fit, so the case shows that one failing record holds
    // back the change for the whole selection.
    const std::string big = Record("7", "4600000000015", "00000999", "Шуба", "0100000000", "01", "0000");
    const std::string withBig = FileLines({R1, R2, R3, big});
    const Lines opened4 = Opened("goods.tov", 4, 1);
    // Record 3 goes in unpatched because a deleted record keeps its price even when selected. Both
    // prices must be given as ten digits, the width of the field they overwrite.
    auto prices = [](const char* p1, const char* p2) { return FileLines({Patched(R1, 62, p1), Patched(R2, 62, p2), R3}); };
    // The percent may have a sign, a point or a comma, but three decimals are refused, as is text.
    // At -150% record 1 would become -625, so the message names it and nothing changes; -100%
    // gives exactly zero, which is allowed.
    RunCases({
        {"10% rounded to 0.10, halves away from zero; deleted records keep their price",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "select shown\nreprice 10 0.10\npress save\npress close\n",
         Join({Opened("goods.tov", 3, 1), {"[message] Изменено цен: 2"}, Saved3, Closed}),
         {{"bd_tovar/goods.tov", prices("0000001380", "0000000010")}}},
        {"a step of 0.01: 0.055 goes up to 0.06, -10% of 0.05 stays 0.05 and is not counted",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "select 2\nreprice -10 0.01\nreprice 10 0.01\nselect 1\nreprice 2,5 1.00\nreprice +0.5 10.00\n"
                "press save\npress close\n",
         Join({Opened("goods.tov", 3, 1),
               {"[message] Изменено цен: 0", "[message] Изменено цен: 1", "[message] Изменено цен: 1",
                "[message] Изменено цен: 1"},
               Saved3, Closed}),
         {{"bd_tovar/goods.tov", prices("0000001000", "0000000006")}}},
        {"-100% makes every price zero; below it a price would be negative and nothing changes",
         {{"bd_tovar/goods.tov", Goods}},
         Open + "select shown\nreprice -150 0.01\nreprice -100 0.01\npress save\npress close\n",
         Join({Opened("goods.tov", 3, 1), {"[message] Запись 1. Новая цена меньше нуля", "[message] Изменено цен: 2"},
               Saved3, Closed}),
         {{"bd_tovar/goods.tov", prices("0000000000", "0000000000")}}},
        {"+10000% would not fit the price field of record 4: refused, naming it, nothing changes",
         {{"bd_tovar/goods.tov", withBig}},
         Open + "select shown\nreprice 10000 0.01\nreprice abc 0.01\nreprice 1.234 0.01\nshow\npress close\n",
         Join({opened4,
               {"[message] Запись 4. Новая цена не помещается в поле 'Цена'",
                "[message] Неверный формат или значение в поле 'Процент'",
                "[message] Неверный формат или значение в поле 'Процент'", Table("goods.tov", 4, 4, 4, false, 1), Row1,
                Row2, Row3,
                "[row 4] deleted=no barcode=\"4600000000015\" code=\"999\" name=\"Шуба\" price=\"1000000.00\" dept=\"1\" taxes=\"0000\""},
               Closed}),
         {{"bd_tovar/goods.tov", withBig}}},
    });
}

TEST(TableWindowScenarios, FindingsOfTheCheckBeforeLoading) {
    // Three findings in one record: the code of record 1, a zero price and an empty name. With the
    // check digit of record 1 that makes the 4 expected at opening. A repeat is charged to the
    // later record, so record 1 gets no finding for it.
    const std::string repeat = Record("7", "4600000000015", "00000123", "", "0000000000", "01", "0000");
    const Lines row4 = {"[row 4] deleted=no barcode=\"4600000000015\" code=\"123\" name=\"\" price=\"0.00\" dept=\"1\" taxes=\"0000\""};
    // The edits are made with the problems filter on. The barcode ending in 2 clears record 1,
    // which then drops out of view, and code 4 ends the repeat, leaving two findings and one shown
    // row. The finding quotes the stored code 00000123, where the cell shows 123.
    RunCases({
        {"Проверить lists the findings in record order and marks their rows; it follows the edits",
         {{"bd_tovar/goods.tov", FileLines({R1, R2, R3, repeat})}},
         Open + "press check\nfilter problems\nshow\nselect 1\ncell barcode 4607001234562\nselect 4\ncell code 4\n"
                "press check\nshow\npress close\nno\n",
         Join({Opened("goods.tov", 4, 4),
               {std::string("[finding] ") + Finding1, "[finding] Запись 4. Код 00000123 повторяет запись 1",
                "[finding] Запись 4. Нулевая цена", "[finding] Запись 4. Пустое наименование",
                Table("goods.tov", 4, 2, 0, false, 4), Row1},
               row4,
               {"[finding] Запись 4. Нулевая цена", "[finding] Запись 4. Пустое наименование",
                Table("goods.tov", 4, 1, 1, true, 2),
                "[row 4] deleted=no barcode=\"4600000000015\" code=\"4\" name=\"\" price=\"0.00\" dept=\"1\" taxes=\"0000\"",
                "[question Таблица товаров — goods.tov] Сохранить изменения?", "[answer] no", "Изменения не сохранены",
                "[table closed]", "Операция не выполнена", "Работа завершена", "[exit]"}})},
    });
}

TEST(TableWindowScenarios, RecordsOfEveryBrokenShapeShowAsTheyAre) {
    // A NUL ends the line as the load reads it; control characters and bytes
    // 0x80-0xFF stay; a short line, an empty line, an odd status and letters
    // in digit fields show their stored text.
    const std::string controls = Record("7", "4600000000008", "00000456", "", "0000000005", "00", "0000");
    // The NUL is built as a one-character string because a literal joined to a string would stop
    // at it, losing the B. The third record keeps full field widths, so its odd bytes stay in
    // their own fields; the fourth ends inside the name, and the last has no fields at all.
    const std::string lines[] = {
        "7" "4607001234567" "00000123" "A" + std::string(1, '\0') + "B",
        Patched(controls, 22, "Tab\tX\x01\x1f"),
        "X" "46000000000AB" "0000 789" "\x80\x98\xff\xa8\xb8" + std::string(35, ' ') + "00000100 0" "17" "1102",
        "7460000000000400000001Short",
        "",
    };
    std::string broken;
    for (const std::string& line : lines) broken += line + "\r\n";
    // What the load keeps: the first line up to its NUL, its line end put back, then the rest from
    // the second line on. The first line end found is that of the NUL's line, so just "\0B" is
    // lost.
    const std::string loaded = broken.substr(0, broken.find('\0')) + "\r\n" + broken.substr(broken.find("\r\n") + 2);
    const ScenarioResult r = RunScenario(
        "group 2\nitem 6\npress execute\nopen bd_tovar/broken.tov\nshow\npress check\nfilter deleted\nshow\n"
        "press save\npress close\n",
        WithSetUp({{"bd_tovar/broken.tov", broken}}));
    ASSERT_EQ(r.status, 0) << r.Output() << r.errors;
    const Lines out = Normalised(r);
    // The rows after the `show`'s [table] line, the second one.
    auto look = std::find_if(out.begin(), out.end(), [](const std::string& l) { return l.starts_with("[table]"); });
    ASSERT_NE(look, out.end()) << r.Output();
    // Opening the window prints the first [table] line and "show" the second. The search starts
    // one past the first hit, which the assertion above makes valid.
    look = std::find_if(look + 1, out.end(), [](const std::string& l) { return l.starts_with("[table]"); });
    ASSERT_NE(look, out.end()) << r.Output();
    const Lines rows(look + 1, out.end());
    // Must stop the test here when rows are lacking, since the comparison below takes five lines
    // without looking at the end.
    ASSERT_GE(rows.size(), 5u) << r.Output();
    // A status other than "7", here "X" or none, shows as deleted. The name is read as
    // Windows-1251, where 0x98 has no character and comes out as the replacement character U+FFFD.
    // Fields a short line does not reach are empty, not zero.
    EXPECT_EQ(Lines(rows.begin(), rows.begin() + 5),
              (Lines{"[row 1] deleted=no barcode=\"4607001234567\" code=\"123\" name=\"A\" price=\"\" dept=\"\" taxes=\"\"",
                     "[row 2] deleted=no barcode=\"4600000000008\" code=\"456\" name=\"Tab\tX\x01\x1f\" price=\"0.05\" dept=\"0\" taxes=\"0000\"",
                     "[row 3] deleted=yes barcode=\"46000000000AB\" code=\"0000 789\" name=\"Ђ\xEF\xBF\xBDяЁё\" price=\"00000100 0\" dept=\"17\" taxes=\"1102\"",
                     "[row 4] deleted=no barcode=\"4600000000004\" code=\"1\" name=\"Short\" price=\"\" dept=\"\" taxes=\"\"",
                     "[row 5] deleted=yes barcode=\"\" code=\"\" name=\"\" price=\"\" dept=\"\" taxes=\"\""}));
    EXPECT_NE(std::find(out.begin(), out.end(), "[finding] Запись 5, позиция 1. Недопустимый символ"), out.end());
    // The deleted filter leaves rows 3 and 5. The space after "shown=2" keeps a longer number from
    // matching.
    EXPECT_NE(std::find_if(out.begin(), out.end(),
                           [](const std::string& l) { return l.starts_with("[table] file=\"bd_tovar/broken.tov\" rows=5 shown=2 "); }),
              out.end());
    // Saved as loaded: every line as it stood, the NUL's line up to the NUL.
    EXPECT_EQ(U(r.Read("bd_tovar/broken.tov")), U(loaded));
}

// 59999 records load, and the next one is refused. The refusal must leave the row count, the
// selection and the changed state alone, so that the window closes without a question and the file
// stays as it was.
TEST(TableWindowScenarios, AFullTableTakesNoRowMore) {
    std::vector<std::string> records;
    for (unsigned n = 1; n <= 59999; ++n) records.push_back(Numbered(n));
    const std::string full = FileLines(records);
    const ScenarioResult r = RunScenario("group 2\nitem 6\npress execute\nopen bd_tovar/full.tov\npress add\nshow\npress close\n",
                                         WithSetUp({{"bd_tovar/full.tov", full}}));
    ASSERT_EQ(r.status, 0) << r.Output();
    const Lines out = Normalised(r);
    const char* const full_ = "Исчерпана длина буфера БД. Дальнейшее добавление записей в БД невозможно";
    // The text comes out twice, first as a plain line and then as a message box. The exact match
    // finds the plain one, and the lines after it are checked by their distance from it.
    const auto at = std::find(out.begin(), out.end(), full_);
    ASSERT_NE(at, out.end()) << r.Output();
    EXPECT_EQ(*(at + 1), std::string("[message] ") + full_);
    EXPECT_TRUE((at + 2)->starts_with("[table] file=\"bd_tovar/full.tov\" rows=59999 shown=59999 selected=0 changed=no "));
    EXPECT_EQ(r.Read("bd_tovar/full.tov"), full);
}

// Two kinds of error, both ending with status 2. The first list is well formed but impossible in
// the window's state, so the program runs up to the bad verb and the error is its last line. The
// second list is wrong in itself and is refused before anything runs.
TEST(TableWindowScenarios, WhatAUserCannotDoIsAScenarioError) {
    struct ErrorCase {
        const char* scenario;
        const char* error;
    };
    const ErrorCase cases[] = {
        {"select 4\n", "[scenario] line 6: select 4: record 4 is not shown"},
        {"find 123\nselect 2\n", "[scenario] line 7: select 2: record 2 is not shown"},
        {"cell price 1\n", "[scenario] line 6: cell price 1: select one row first"},
        {"select shown\ncell price 1\n", "[scenario] line 7: cell price 1: select one row first"},
        {"group 1\n", "[scenario] line 6: group 1: the product table window shows"},
        {"field price 1\n", "[scenario] line 6: field price 1: the product table window shows"},
        {"press close\nfind 1\n", "[scenario] line 7: find 1: the product table window does not show"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.scenario);
        const ScenarioResult r = RunScenario(Open + c.scenario, WithSetUp({{"bd_tovar/goods.tov", Goods}}));
        EXPECT_EQ(r.status, 2);
        // Guards the call to back() below, which needs at least one line.
        ASSERT_FALSE(r.lines.empty());
        EXPECT_EQ(r.lines.back(), c.error) << r.Output();
    }
    // "select 0" belongs here and "select 4" above: no record has number 0, while 4 depends on the
    // file. A bare "find" lacks its text; clearing the search takes an explicit "".
    for (const char* bad : {"sort size\n", "filter some\n", "select 0\n", "select x\n", "cell number 1\n",
                            "reprice 10 0.05\n", "reprice 10\n", "find\n"}) {
        SCOPED_TRACE(bad);
        const ScenarioResult r = RunScenario(Open + bad, WithSetUp({{"bd_tovar/goods.tov", Goods}}));
        EXPECT_EQ(r.status, 2);
        ASSERT_EQ(r.lines.size(), 1u) << r.Output();  // refused before the program starts
    }
}

// "Ценники" for the selected rows not marked deleted, as a PDF chosen in the
// result dialog and confirmed in a message over the window: pdftotext finds each tag's texts, zbarimg decodes the valid
// barcode; a selection of deleted rows alone is told, a cancelled dialog
// writes nothing.
TEST(TableWindowScenarios, PriceTagsOfTheSelectedRows) {
    // The first selection holds all three rows and gives two tags, since row 3 is deleted. With
    // row 3 alone the message comes before any dialog, so no "open" follows that press. The
    // cancelled third try leaves the first PDF in place for the checks below.
    const ScenarioResult r = RunScenario(
        Open + "select shown\npress tags\nopen report/tags.pdf\nselect 3\npress tags\n"
               "select 1\npress tags\nopen cancel\nshow\npress close\n",
        WithSetUp({{"bd_tovar/goods.tov", Goods}, {"report/", ""}}));
    ASSERT_EQ(r.status, 0) << r.Output();
    EXPECT_EQ(Joined(Normalised(r)),
              Joined(Join({Opened("goods.tov", 3, 1),
                           {"[dialog result Сохранить ценники $W/report *.pdf|*.pdf] report/tags.pdf", "Файл результирующий:",
                            "report/tags.pdf", "Ценники записаны в файл:", "report/tags.pdf",
                            "[message] Ценники записаны в файл:\\rreport/tags.pdf\\rЦенников: 2",
                            "[message] Не выбраны записи для ценников",
                            "[dialog result Сохранить ценники $W/report *.pdf|*.pdf] cancel", "Отказ от создания файла",
                            Table("goods.tov", 3, 3, 1, false, 1), Row1, Row2, Row3},
                           Closed})));
    const std::string text = PdfText(r.dir + "/report/tags.pdf");
    // Tags print the price with a comma and the code without leading zeros, unlike the point used
    // in the window's cells. The wrong barcode 4607001234567 must still be readable as digits.
    for (const char* shown : {"Хлеб", "12,50", "Код 123", "4607001234567", "Молоко", "0,05", "Код 456"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    EXPECT_EQ(text.find("Сыр"), std::string::npos) << text;
    // The first record's check digit is wrong: its digits are printed, no symbol.
    EXPECT_EQ(PdfSymbols(r.dir + "/report/tags.pdf"), std::vector<std::string>{"EAN-13:4600000000008"});
    EXPECT_EQ(r.Read("bd_tovar/goods.tov"), Goods);
}
