// Viewing, editing and adding records end to end: bdtovar-run plays the
// user on small common files; the output after start-up and the files left
// behind are compared exactly (files byte for byte).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/record_scenarios.h"
#include "tests/records_fixtures.h"
#include "tests/scenario_harness.h"

namespace {

using namespace records_test;

// ---- Fixture records ---------------------------------------------------------------

const std::string R1 = Record("7", "4607001234567", "00000123", "Хлеб", "0000001250", "05", "1200");
// A price of 5 hundredths, shown as 0.05, checks that zeros are put in before and after the point.
const std::string R2 = Record("7", "4600000000002", "00000456", "Молоко", "0000000005", "00", "0000");
// Status 0 marks the record as deleted. Its other fields are well formed, so the status alone
// makes the editor show it empty, and a search for code 789 still finds it.
const std::string R3 = Record("0", "4600000000003", "00000789", "Сыр", "0000010000", "16", "1234");
// Three lines of 80 bytes with their CR LF. Objects at namespace scope in one file are initialised
// in the order of their definitions, so the records must stay above the strings built from them.
const std::string Goods = FileLines({R1, R2, R3});

// The same code 777 in three records.
const std::string D1 = Record("7", "4600000000011", "00000777", "Первый", "0000000100", "01", "0000");
// Name, barcode, price and department differ between the three records, so the [editor ...] line
// shows which of them the search chose.
const std::string D2 = Record("7", "4600000000012", "00000777", "Второй", "0000000200", "02", "0000");
const std::string D3 = Record("7", "4600000000013", "00000777", "Третий", "0000000300", "03", "0000");

// A record line with `from` replaced by `to` at `offset`.
std::string Patched(std::string line, size_t offset, const std::string& to) {
    // Overwrites as many characters as `to` has, so the line keeps its length as long as `to` fits
    // behind the offset. The fields start at 0 (status), 1 (barcode), 14 (code), 22 (name), 62
    // (price), 72 (department) and 74 (taxes). Patched(R2, 0, "0") is therefore R2 marked as
    // deleted.
    return line.replace(offset, to.size(), to);
}

// The name as the editor shows a stored one: its 40 characters without the
// blanks that pad it.
std::string Name40(const char* name) {
    std::string shown = name;
    // For an empty or all-blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased. Blanks inside the name stay.
    shown.erase(shown.find_last_not_of(' ') + 1);
    return shown;
}

// The [editor ...] line of a run, with the buttons of its mode.
std::string Editor(const char* mode, const char* number, const std::string& name, const char* price,
                   const char* code, const char* barcode, const char* dept, const char* taxes,
                   int flag = 0) {
    // As a std::string the mode is compared by its characters; == on two char pointers would
    // compare addresses. Any mode besides View and Edit gets the buttons of the Add editor.
    const std::string m = mode;
    const char* buttons = m == "View" ? "prev,next,finish"
                          : m == "Edit" ? "erase,cancel,delete,save"
                                        : "erase,cancel,next,save";
    // This must match the runner's line character for character, and every expected editor line is
    // built here. The fields are passed as texts and not as numbers because a refused entry comes
    // back as typed, for example the price 123456789 without a decimal point.
    return "[editor " + m + "] number=" + number + " name=\"" + name + "\" price=\"" + price +
           "\" code=\"" + code + "\" barcode=\"" + barcode + "\" dept=\"" + dept + "\" taxes=\"" +
           taxes + "\" flag=" + std::to_string(flag) + " buttons=" + buttons;
}

// The editor's form of R1: price 0000001250 becomes 12.50, code 00000123 becomes 123 and
// department 05 becomes 5, while the taxes keep all four digits.
const std::string Shown1 = Editor("View", "1", Name40("Хлеб"), "12.50", "123", "4607001234567", "5", "1200");
const std::string Shown2 = Editor("View", "2", Name40("Молоко"), "0.05", "456", "4600000000002", "0", "0000");
// A deleted record keeps its number in the editor but shows none of its stored fields: R3 has
// price 0000010000 and department 16, yet 0.00 and 0 appear. The number 3 fits Goods, where the
// deleted record is the last.
const std::string ShownEmpty3 = Editor("View", "3", "", "0.00", "0", "0", "0", "0000");
const char* const Deleted = "Выбранная запись помечена как удаленная";
const char* const Failed = "Операция не выполнена";
// The doubled backslash puts a backslash and the letter r into the expected text. That is how a
// line break inside a message looks in the output, so each question stays on one line.
const char* const DuplicateQuestion =
    "Взять первый: «Да»\\rИскать далее: «Нет»\\rПрервать: «Отмена»";

// What pressing Exit logs. An operation that failed logs Failed before it; a view ended with
// Finish logs its own closing line first, as in ViewEnd.
const Lines Exit = {"Работа завершена", "[exit]"};
const Lines ViewEnd = {"Просмотр закончен", "Работа завершена", "[exit]"};

}  // namespace

// Item 2 finds the record by number, item 3 by code and item 4 by barcode. The key is typed before
// the file is chosen and loaded, so a bad key is reported only after the count of lines read. Next
// and Prev go round the file: in Goods, from record 2, Next shows 3, Next shows 1 and Prev shows 3
// again. With a single record both show that record again.
TEST(RecordScenarios, Viewing) {
    // A number must lie between 1 and the count of loaded records. Number 3 in a file of two,
    // number 0, and number 1 in an empty file all give the same message and end with Failed,
    // without an editor.
    const char* view = "Просмотр записи по номеру";
    // A search asks at each pair of neighbouring matches. With 777 in records 1, 2 and 3 the first
    // question names 1<->2: Yes takes 1, No goes on to 2<->3, and a second No takes 3 without
    // another question, as no later match is left. Cancel ends the operation with Failed. The
    // barcode search puts the same question in the same words.
    const char* viewCode = "Просмотр записи по коду";
    // Offset 65 is the fourth of the ten price digits. The line keeps its 78 characters, so the
    // load accepts it; the record is found incorrect only when Next reaches it, and that ends the
    // whole view instead of skipping the record.
    const std::string blankPrice = Patched(R2, 65, " ");
    // Loading is less strict than showing. A line of 70 characters, and one with a NUL at offset
    // 30 that ends its text there, both count as loaded records and fail only when they are to be
    // shown. A last line without CR LF fails the load itself: it is the fourth line of its file
    // but is reported as 3, since $$$CLR takes no number. A case that lists no files at its end
    // does not check them.
    RunCases({
        {"Next and Prev step round the file; a deleted record shows empty",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 2\ntype 2\npress view\nopen bd_tovar/goods.tov\n"
         "press next\npress next\npress prev\npress finish\npress exit\n",
         Join({Opened(view, "goods.tov", 3), {Shown2, Deleted, ShownEmpty3, Shown1, Deleted, ShownEmpty3}, ViewEnd}),
         {{"bd_tovar/goods.tov", Goods}, {"bd_tovar/goods.bak", "", false}}},
        {"one record: Next and Prev show it again",
         {{"bd_tovar/goods.tov", FileLines({R1})}},
         "group 2\nitem 2\ntype 1\npress view\nopen bd_tovar/goods.tov\npress next\npress prev\npress finish\npress exit\n",
         Join({Opened(view, "goods.tov", 1), {Shown1, Shown1, Shown1}, ViewEnd})},
        {"number past the last record",
         {{"bd_tovar/goods.tov", FileLines({R1, R2})}},
         "group 2\nitem 2\ntype 3\npress view\nopen bd_tovar/goods.tov\npress exit\n",
         Join({Opened(view, "goods.tov", 2), {"Недопустимое значение номера записи", Failed}, Exit})},
        {"number 0",
         {{"bd_tovar/goods.tov", FileLines({R1, R2})}},
         "group 2\nitem 2\ntype 0\npress view\nopen bd_tovar/goods.tov\npress exit\n",
         Join({Opened(view, "goods.tov", 2), {"Недопустимое значение номера записи", Failed}, Exit})},
        {"empty file",
         {{"bd_tovar/goods.tov", ""}},
         "group 2\nitem 2\ntype 1\npress view\nopen bd_tovar/goods.tov\npress exit\n",
         Join({Opened(view, "goods.tov", 0), {"Недопустимое значение номера записи", Failed}, Exit})},
        {"code of a deleted record",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 3\ntype 789\npress view\nopen bd_tovar/goods.tov\npress finish\npress exit\n",
         Join({Opened(viewCode, "goods.tov", 3), {Deleted, ShownEmpty3}, ViewEnd})},
        {"status X is shown as deleted",
         {{"bd_tovar/goods.tov", FileLines({Patched(R1, 0, "X")})}},
         "group 2\nitem 2\ntype 1\npress view\nopen bd_tovar/goods.tov\npress finish\npress exit\n",
         Join({Opened(view, "goods.tov", 1),
               {Deleted, Editor("View", "1", "", "0.00", "0", "0", "0", "0000")}, ViewEnd})},
        {"three equal codes: No, No shows the third",
         {{"bd_tovar/goods.tov", FileLines({D1, D2, D3})}},
         "group 2\nitem 3\ntype 777\npress view\nopen bd_tovar/goods.tov\nno\nno\npress finish\npress exit\n",
         Join({Opened(viewCode, "goods.tov", 3),
               {"Есть дублированные коды. Записи 1<->2",
                std::string("[question Есть дублированные коды. Записи 1<->2] ") + DuplicateQuestion, "[answer] no",
                "Есть дублированные коды. Записи 2<->3",
                std::string("[question Есть дублированные коды. Записи 2<->3] ") + DuplicateQuestion, "[answer] no",
                Editor("View", "3", Name40("Третий"), "3.00", "777", "4600000000013", "3", "0000")},
               ViewEnd})},
        {"three equal codes: Yes shows the first",
         {{"bd_tovar/goods.tov", FileLines({D1, D2, D3})}},
         "group 2\nitem 3\ntype 777\npress view\nopen bd_tovar/goods.tov\nyes\npress finish\npress exit\n",
         Join({Opened(viewCode, "goods.tov", 3),
               {"Есть дублированные коды. Записи 1<->2",
                std::string("[question Есть дублированные коды. Записи 1<->2] ") + DuplicateQuestion, "[answer] yes",
                Editor("View", "1", Name40("Первый"), "1.00", "777", "4600000000011", "1", "0000")},
               ViewEnd})},
        {"duplicate barcodes give the same line",
         {{"bd_tovar/goods.tov", FileLines({D1, Patched(D2, 1, "4600000000011")})}},
         "group 2\nitem 4\ntype 4600000000011\npress view\nopen bd_tovar/goods.tov\nno\npress finish\npress exit\n",
         Join({Opened("Просмотр записи по штрих-коду", "goods.tov", 2),
               {"Есть дублированные коды. Записи 1<->2",
                std::string("[question Есть дублированные коды. Записи 1<->2] ") + DuplicateQuestion, "[answer] no",
                Editor("View", "2", Name40("Второй"), "2.00", "777", "4600000000011", "2", "0000")},
               ViewEnd})},
        {"Cancel at a duplicate stops",
         {{"bd_tovar/goods.tov", FileLines({D1, D2})}},
         "group 2\nitem 3\ntype 777\npress view\nopen bd_tovar/goods.tov\ncancel\npress exit\n",
         Join({Opened(viewCode, "goods.tov", 2),
               {"Есть дублированные коды. Записи 1<->2",
                std::string("[question Есть дублированные коды. Записи 1<->2] ") + DuplicateQuestion,
                "[answer] cancel", "Отказ от продолжения выполнения", Failed},
               Exit})},
        {"code not found",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 3\ntype 5\npress view\nopen bd_tovar/goods.tov\npress exit\n",
         Join({Opened(viewCode, "goods.tov", 3),
               {"Записи с указанным кодом нет", "[message] Записи с указанным кодом нет", Failed}, Exit})},
        {"an incorrect record reached by Next ends the view",
         {{"bd_tovar/goods.tov", FileLines({R1, blankPrice})}},
         "group 2\nitem 2\ntype 1\npress view\nopen bd_tovar/goods.tov\npress next\npress exit\n",
         Join({Opened(view, "goods.tov", 2), {Shown1, "Выбранная запись некорректна", Failed}, Exit})},
        {"a short valid record is incorrect",
         {{"bd_tovar/goods.tov", FileLines({R1.substr(0, 70)})}},
         "group 2\nitem 2\ntype 1\npress view\nopen bd_tovar/goods.tov\npress exit\n",
         Join({Opened(view, "goods.tov", 1), {"Выбранная запись некорректна", Failed}, Exit})},
        {"keys at their length limits; control characters of a name show as blanks",
         {{"bd_tovar/goods.tov",
           FileLines({R1, Record("7", "9999999999999", "99999999", "Сок\t№1 \x01", "0000000001", "16", "4321")})}},
         "group 2\nitem 3\ntype 99999999\npress view\nopen bd_tovar/goods.tov\npress finish\n"
         "item 4\ntype 9999999999999\npress view\nopen bd_tovar/goods.tov\npress finish\npress exit\n",
         Join({Opened(viewCode, "goods.tov", 2),
               {Editor("View", "2", Name40("Сок №1  "), "0.01", "99999999", "9999999999999", "16", "4321"),
                "Просмотр закончен"},
               Opened("Просмотр записи по штрих-коду", "goods.tov", 2),
               {Editor("View", "2", Name40("Сок №1  "), "0.01", "99999999", "9999999999999", "16", "4321")}, ViewEnd})},
        {"a NUL byte ends the line: the record is incorrect",
         {{"bd_tovar/goods.tov", FileLines({Patched(R1, 30, std::string(1, '\0'))})}},
         "group 2\nitem 2\ntype 1\npress view\nopen bd_tovar/goods.tov\npress exit\n",
         Join({Opened(view, "goods.tov", 1), {"Выбранная запись некорректна", Failed}, Exit})},
        {"Exit during the load stops it at the next line",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 2\ntype 1\npress view\nopen bd_tovar/goods.tov\nmeanwhile press exit\n",
         {view, "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/goods.tov", "Файл:", "Работа завершена", "[exit]",
          "bd_tovar/goods.tov", "Прервано оператором", "Запись 1", Failed},
         {{"bd_tovar/goods.tov", Goods}}},
        {"a partial file is refused",
         {{"bd_tovar/num.tov", "7\r\n"}},
         "group 2\nitem 2\ntype 1\npress view\nopen bd_tovar/num.tov\npress exit\n",
         {view, "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/num.tov", "Файл:", "bd_tovar/num.tov",
          "Выбран частный файл num.tov. Обработке не подлежит!", Failed, "Работа завершена", "[exit]"}},
        {"a bad line fails the load",
         {{"bd_tovar/goods.tov", FileLines({R1, "$$$CLR", R2}) + R1}},
         "group 2\nitem 2\ntype 1\npress view\nopen bd_tovar/goods.tov\npress exit\n",
         {view, "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/goods.tov", "Файл:", "bd_tovar/goods.tov",
          "Ошибка в файле в строке 3", "Неожиданный конец файла (нет 0x0D 0x0A в конце строки)", Failed,
          "Работа завершена", "[exit]"}},
    });
}

namespace {

// Asked after Save in the Edit mode. Yes writes the file; No keeps the change in the table and
// opens the next record; Cancel drops the change and ends with Failed. After No, a later save
// writes the earlier changes too, as the case with Delete on the second record shows.
const char* const SavedAskLine =
    "[question Запрос сохранения внесенных изменений] Сохранить внесенные изменения: «Да»"
    "\\rРедактировать следующую запись: «Нет»\\rНе сохранять внесенные изменения: «Отмена»";
// Asked when the user cancels an editor after an earlier record has been accepted. In the Edit
// mode Yes saves straight away, while in the Add mode Yes is followed by SaveAskLine, so the user
// confirms twice. No leaves the file as it was.
const char* const KeepEarlierLine =
    "[question Запрос cохранения выполненных изменений] В БД были внесены изменения\\rСохранить?";
// The final question of adding, and of editing when the record number is out of range. No logs
// that the changes were not saved and then Failed.
const char* const SaveAskLine = "[question Запрос выполнения] Изменения сохранить?";
// Asked once the rename to *.bak has failed. The cases provoke this with the fixture
// goods.bak/keep, which makes goods.bak a directory that is not empty. No leaves the file
// unchanged; Yes writes it in place, and the count of saved lines appears only after the answer.
const char* const NoBackupLine = "[question Запрос выполнения] Изменения сохранить без формирования файла 'BAK'?";

// The lines of a successful save of `count` lines.
Lines SavedLines(unsigned count, bool editVariant = true) {
    // Saving after an edit logs one line more at the start than saving after adding. The count
    // differs as well: after adding it includes the clear command, so two records and the command
    // are SavedLines(3, false), while after an edit two records with the command behind them are
    // SavedLines(2).
    Lines lines;
    if (editVariant) lines.push_back("Сохранение внесенных изменений");
    lines.push_back("Сохранение файла. Подождите");
    lines.push_back("Cохранено записей " + std::to_string(count));
    lines.push_back("Выполнение успешно закончено");
    return lines;
}

// The window title contains the file's name, so the cases that use the close box must call their
// file goods.tov. The question comes only when a field has changed. No drops the edit and ends
// with Failed, Cancel goes back to the window with the typed text kept, and Yes acts as Save does,
// so the three-way question follows it.
const char* const CloseAskLine = "[question Исправление записи — goods.tov] Сохранить изменения?";
// Shows the same field texts as Shown1; only the mode and with it the buttons differ.
const std::string Edit1Shown = Editor("Edit", "1", Name40("Хлеб"), "12.50", "123", "4607001234567", "5", "1200");
const std::string Edit2Shown = Editor("Edit", "2", Name40("Молоко"), "0.05", "456", "4600000000002", "0", "0000");

// n valid records numbered from 1.
std::string NumberedFile(unsigned n) {
    std::string file;
    // A record takes 80 bytes, 78 characters and CR LF, so the space reserved is exact: 59999
    // records need 4799920 bytes.
    file.reserve(n * 80);
    for (unsigned i = 1; i <= n; ++i) file += Numbered(i) + "\r\n";
    return file;
}

}  // namespace

// Save asks before it writes, while Delete marks the record and writes the file at once. A refused
// entry opens the same record again with every text as typed. Price 123456789 is refused because
// in hundredths it is 12345678900, eleven digits for a field of ten; taxes 1120 are refused
// because 1 occurs twice, whereas the repeated 0 in 1200 is accepted. Cancel ends with Failed and
// asks nothing unless an earlier record was accepted before.
TEST(RecordScenarios, Editing) {
    // Code 123 leads to record 1 of Goods. After the new price, Save and Yes, the file differs
    // from Goods in that price alone and the backup equals the old Goods.
    const char* byCode = "Редактирование записи по коду";
    // Unlike viewing, a number out of range does not fail at once but leads to the question
    // whether to save. This holds for number 0, for number 1 in an empty file, and for the step
    // past the last record after No. In the last case Yes saves the edits made so far; for the
    // empty file it writes an empty file and an empty backup.
    const char* byNumber = "Редактирование записи по номеру";
    // Offsets 62 to 71 hold the price, here 9990 hundredths. The cases type it as 99,90 and as
    // 99.90, and both must give these same bytes.
    const std::string R1Priced = Patched(R1, 62, "0000009990");
    // What record 3 becomes when typed anew. The deleted record opens with empty fields, so
    // nothing of R3 comes through: price 5 is stored as 0000000500, code 42 as 00000042, and the
    // department and taxes that were not typed stay at their zeros. Saving also sets the status
    // back to 7.
    const std::string R3Typed = Record("7", "4600000000042", "00000042", "Чай", "0000000500", "00", "0000");
    // The command stands between the records but is not one of them: R2 is record 2, not 3, and
    // the load reports two records. The editor shows it as flag=1. Saving writes it behind the
    // last record, and with the flag set to 0 it is left out, so the expected file has just R1 and
    // R2.
    const std::string WithClear = FileLines({R1, "$$$CLR", R2});
    // Deleting the last record of this file changes a single byte. Its line starts 80 bytes before
    // the end, so the expected file is everything up to there, a 0 in place of the status, and the
    // last 79 bytes unchanged.
    const std::string Full = NumberedFile(59999);
    // Short, status X, empty, bytes 0x80 and above in the name, a blank in the barcode.
    const std::string Broken = FileLines({R1, "7abc", Patched(R2, 0, "X"), "", Patched(R2, 30, "\xFF\x80\x98"),
                                          Patched(R2, 3, " ")});
    // Opened does not fit this file, because progress lines come between the path and the count of
    // lines read.
    Lines fullLoaded = {byNumber, "[dialog input $W/bd_tovar *.tov|*.tov] bd_tovar/goods.tov", "Файл:",
                        "bd_tovar/goods.tov"};
    // The progress line comes before each read, the one that meets the end included.
    for (unsigned n = 1000; n <= 60000; n += 1000) fullLoaded.push_back("Считана запись " + std::to_string(n));
    fullLoaded.push_back("Из файла считано 59999 зап.");
    // Numbered(59999) as the editor shows it: the barcode is 4600000000000 + 59999 =
    // 4600000059999, and the code 00059999 loses its leading zeros.
    fullLoaded.push_back(Editor("Edit", "59999", Name40("Product 59999"), "12.50", "59999", "4600000059999", "5", "1200"));
    // Records the user did not touch must come back byte for byte, even those that could not be
    // shown. In the case with Broken only the price of record 1 changes; the short line, status X,
    // the empty line, the bytes above 0x7F and the blank in the barcode are expected exactly as
    // loaded. The empty line counts as a record too, so six are reported as saved.
    RunCases({
        {"by code: a new price, Save and Yes keep the backup",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 3\ntype 123\npress edit\nopen bd_tovar/goods.tov\n"
         "field price 99,90\npress save\nyes\npress exit\n",
         Join({Opened(byCode, "goods.tov", 3), {Edit1Shown, SavedAskLine, "[answer] yes"}, SavedLines(3), Exit}),
         {{"bd_tovar/goods.tov", FileLines({R1Priced, R2, R3})}, {"bd_tovar/goods.bak", Goods}}},
        {"Delete marks the record and saves at once",
         {{"bd_tovar/goods.tov", Goods}, {"bd_tovar/goods.bak", "older backup\r\n"}},
         "group 2\nitem 2\ntype 2\npress edit\nopen bd_tovar/goods.tov\npress delete\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 3), {Edit2Shown}, SavedLines(3), Exit}),
         {{"bd_tovar/goods.tov", FileLines({R1, Patched(R2, 0, "0"), R3})}, {"bd_tovar/goods.bak", Goods}}},
        {"number 0 asks before saving; No saves nothing",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 2\ntype 0\npress edit\nopen bd_tovar/goods.tov\nno\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 3),
               {"Значение номера записи более допустимого", SaveAskLine, "[answer] no", "Изменения не сохранены",
                Failed},
               Exit}),
         {{"bd_tovar/goods.tov", Goods}, {"bd_tovar/goods.bak", "", false}}},
        {"any number in an empty file; Yes saves it",
         {{"bd_tovar/goods.tov", ""}},
         "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\nyes\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 0),
               {"Значение номера записи более допустимого", SaveAskLine, "[answer] yes"}, SavedLines(0), Exit}),
         {{"bd_tovar/goods.tov", ""}, {"bd_tovar/goods.bak", ""}}},
        {"a deleted record opens empty; saved it is valid again; No past the last record asks",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 2\ntype 3\npress edit\nopen bd_tovar/goods.tov\n"
         "field name Чай\nfield price 5\nfield code 42\nfield barcode 4600000000042\npress save\nno\nyes\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 3),
               {Deleted, Editor("Edit", "3", "", "0.00", "0", "0", "0", "0000"), SavedAskLine, "[answer] no",
                "Редактирование следующей записи", "Значение номера записи более допустимого", SaveAskLine,
                "[answer] yes"},
               SavedLines(3), Exit}),
         {{"bd_tovar/goods.tov", FileLines({R1, R2, R3Typed})}}},
        {"Cancel at the three-way question drops the change",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\nfield price 1\npress save\ncancel\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 3),
               {Edit1Shown, SavedAskLine, "[answer] cancel", "Отказ от сохранения изменений", Failed}, Exit}),
         {{"bd_tovar/goods.tov", Goods}, {"bd_tovar/goods.bak", "", false}}},
        {"a nine-digit price fails the write check and the record is shown again as typed",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\nfield price 123456789\npress save\n"
         "press cancel\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 3),
               {Edit1Shown, "[message] Ошибка записи БД товаров. Цена товара",
                Editor("Edit", "1", Name40("Хлеб"), "123456789", "123", "4607001234567", "5", "1200"), Failed},
               Exit}),
         {{"bd_tovar/goods.tov", Goods}, {"bd_tovar/goods.bak", "", false}}},
        {"a refusal re-opens the record with every text as typed",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\n"
         "field price 7\nfield code 9\nfield taxes 1120\npress save\npress cancel\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 3),
               {Edit1Shown, "[message] Дублирующиеся налоги",
                Editor("Edit", "1", Name40("Хлеб"), "7", "9", "4607001234567", "5", "1120"), Failed},
               Exit}),
         {{"bd_tovar/goods.tov", Goods}}},
        {"Cancel after an earlier saved record asks and Yes saves at once",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\n"
         "field price 99.90\npress save\nno\npress cancel\nyes\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 3),
               {Edit1Shown, SavedAskLine, "[answer] no", "Редактирование следующей записи", Edit2Shown,
                KeepEarlierLine, "[answer] yes"},
               SavedLines(3), Exit}),
         {{"bd_tovar/goods.tov", FileLines({R1Priced, R2, R3})}}},
        {"Delete after an earlier saved record saves both",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\n"
         "field price 99.90\npress save\nno\npress delete\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 3),
               {Edit1Shown, SavedAskLine, "[answer] no", "Редактирование следующей записи", Edit2Shown},
               SavedLines(3), Exit}),
         {{"bd_tovar/goods.tov", FileLines({R1Priced, Patched(R2, 0, "0"), R3})}}},
        {"the clear command moves to the end",
         {{"bd_tovar/goods.tov", WithClear}},
         "group 2\nitem 2\ntype 2\npress edit\nopen bd_tovar/goods.tov\npress save\nyes\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 2),
               {Editor("Edit", "2", Name40("Молоко"), "0.05", "456", "4600000000002", "0", "0000", 1), SavedAskLine,
                "[answer] yes"},
               SavedLines(2), Exit}),
         {{"bd_tovar/goods.tov", FileLines({R1, R2, "$$$CLR"})}, {"bd_tovar/goods.bak", WithClear}}},
        {"clearing the check box drops the clear command",
         {{"bd_tovar/goods.tov", WithClear}},
         "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\nflag 0\npress save\nyes\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 2),
               {Editor("Edit", "1", Name40("Хлеб"), "12.50", "123", "4607001234567", "5", "1200", 1), SavedAskLine,
                "[answer] yes"},
               SavedLines(2), Exit}),
         {{"bd_tovar/goods.tov", FileLines({R1, R2})}}},
        {"an empty line and the records after it are written back",
         {{"bd_tovar/goods.tov", FileLines({R1, "", R2})}},
         "group 2\nitem 2\ntype 3\npress edit\nopen bd_tovar/goods.tov\nfield price 0,05\npress save\nyes\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 3),
               {Editor("Edit", "3", Name40("Молоко"), "0.05", "456", "4600000000002", "0", "0000"), SavedAskLine,
                "[answer] yes"},
               SavedLines(3), Exit}),
         {{"bd_tovar/goods.tov", FileLines({R1, "", R2})}}},
        {"broken records the user did not touch are written back as they were",
         {{"bd_tovar/goods.tov", Broken}},
         "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\nfield price 99.90\npress save\nyes\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 6), {Edit1Shown, SavedAskLine, "[answer] yes"}, SavedLines(6), Exit}),
         {{"bd_tovar/goods.tov", FileLines({R1Priced, "7abc", Patched(R2, 0, "X"), "", Patched(R2, 30, "\xFF\x80\x98"),
                                            Patched(R2, 3, " ")})},
          {"bd_tovar/goods.bak", Broken}}},
        {"the editor closed with nothing changed ends the run as Cancel and saves nothing",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\n",
         Join({Opened(byNumber, "goods.tov", 3), {Edit1Shown, Failed}, Exit}),
         {{"bd_tovar/goods.tov", Goods}, {"bd_tovar/goods.bak", "", false}}},
        {"the close box with a changed field asks: No drops the edit",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\nfield price 1\npress close\nno\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 3), {Edit1Shown, CloseAskLine, "[answer] no", Failed}, Exit}),
         {{"bd_tovar/goods.tov", Goods}, {"bd_tovar/goods.bak", "", false}}},
        {"the close box: Cancel goes back to the window, Yes saves as Save does",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\nfield price 99.90\npress close\ncancel\n"
         "press close\nyes\nyes\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 3),
               {Edit1Shown, CloseAskLine, "[answer] cancel", CloseAskLine, "[answer] yes", SavedAskLine, "[answer] yes"},
               SavedLines(3), Exit}),
         {{"bd_tovar/goods.tov", FileLines({R1Priced, R2, R3})}}},
        {"the backup cannot be made: No leaves the file as it was",
         {{"bd_tovar/goods.tov", Goods}, {"bd_tovar/goods.bak/keep", "x"}},
         "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\npress delete\nno\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 3),
               {Edit1Shown, "Сохранение внесенных изменений", "Сохранение файла. Подождите",
                "Ошибка переименования *.tov -> *.bak", NoBackupLine, "[answer] no", Failed},
               Exit}),
         {{"bd_tovar/goods.tov", Goods}}},
        {"the backup cannot be made: Yes writes the file in place",
         {{"bd_tovar/goods.tov", Goods}, {"bd_tovar/goods.bak/keep", "x"}},
         "group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\npress delete\nyes\npress exit\n",
         Join({Opened(byNumber, "goods.tov", 3),
               {Edit1Shown, "Сохранение внесенных изменений", "Сохранение файла. Подождите",
                "Ошибка переименования *.tov -> *.bak", NoBackupLine, "[answer] yes", "Cохранено записей 3",
                "Выполнение успешно закончено"},
               Exit}),
         {{"bd_tovar/goods.tov", FileLines({Patched(R1, 0, "0"), R2, R3})}}},
        {"a full file can be edited and saved",
         {{"bd_tovar/goods.tov", Full}},
         "group 2\nitem 2\ntype 59999\npress edit\nopen bd_tovar/goods.tov\npress delete\npress exit\n",
         Join({fullLoaded, SavedLines(59999), Exit}),
         {{"bd_tovar/goods.tov", Full.substr(0, Full.size() - 80) + "0" + Full.substr(Full.size() - 79)},
          {"bd_tovar/goods.bak", Full}}},
    });
}

namespace {

// The lines of choosing bd_tovar/NAME for adding and loading it.
Lines ChosenForAdding(const char* name, unsigned records) {
    // The chosen path is logged twice, first as the result file and then as the file being loaded.
    // A name that does not exist yet is no error: new.tov loads as 0 records and is created by the
    // save, without a backup because there was no earlier file.
    const std::string path = std::string("bd_tovar/") + name;
    return {"Добавление товара", "[dialog result Файл для добавления записей $W/bd_tovar *.tov|*.tov] " + path, "Файл результирующий:", path,
            "Файл:", path, "Из файла считано " + std::to_string(records) + " зап."};
}

std::string AddShown(const char* number, int flag = 0) {
    // A new record starts with empty texts except for department 0 and taxes 0000. Its number is
    // one more than the records in the table, so 4 after Goods is loaded. The flag carries over
    // from record to record: once ticked for record 1, it is shown as 1 for record 2.
    return Editor("Add", number, "", "", "", "", "0", "0000", flag);
}

// Logged for each Cancel in the Add editor, before any question about records accepted earlier.
// Without such a record Failed follows directly.
const char* const Cancelled = "Выдана команда 'Отменить'";
// Comes at two points. A file with 59999 records gives it right after the load, with no editor
// opened, and the operation fails. When Next stores record 59999, it comes instead of the next
// editor, and the question whether to save follows.
const char* const TableFull = "Исчерпана длина буфера БД. Дальнейшее добавление записей в БД невозможно";

}  // namespace

// Next stores the record in the table and opens an empty editor; Save stores it and goes on to the
// final question. The file is written only after Yes to that question, so No to it, or to the
// question after Cancel, leaves the file as it was and makes no backup. A code or barcode that a
// deleted record also has brings a message for each, but the record is still added.
TEST(RecordScenarios, Adding) {
    // Expected from typeTea, which leaves department and taxes alone, so both keep the editor's
    // zeros. The typed 12,50 is stored as 0000001250.
    const std::string Tea = Record("7", "4607001234567", "00000123", "Чай", "0000001250", "00", "0000");
    // The typed 300 has no decimals and means whole units, so it is stored as 30000 hundredths.
    const std::string Coffee = Record("7", "4607001234568", "00000124", "Кофе", "0000030000", "16", "1234");
    // Ends with a line feed so that further commands can be appended. A later field line replaces
    // the text: one case adds price 12.5, which is refused for its single decimal, and then 12.50,
    // which is accepted.
    const std::string typeTea = "field name Чай\nfield price 12,50\nfield code 123\nfield barcode 4607001234567\n";
    const std::string typeCoffee =
        "field name Кофе\nfield price 300\nfield code 124\nfield barcode 4607001234568\nfield dept 16\nfield taxes 1234\n";
    const std::string Full = NumberedFile(59999);
    // Leaves room for exactly one more record, so Next on it fills the table.
    const std::string AlmostFull = NumberedFile(59998);
    // The list is spelled out for the same reason as in the edit test: the progress lines come
    // before the count of lines read.
    Lines almostFullLoaded = {"Добавление товара", "[dialog result Файл для добавления записей $W/bd_tovar *.tov|*.tov] bd_tovar/goods.tov",
                              "Файл результирующий:", "bd_tovar/goods.tov", "Файл:", "bd_tovar/goods.tov"};
    // Stops at 59000: with 59998 records the read that meets the end of the file is number 59999,
    // so 60000 is not reached.
    for (unsigned n = 1000; n <= 59000; n += 1000) almostFullLoaded.push_back("Считана запись " + std::to_string(n));
    // The copy has to be made here, after the shared progress lines and before the count of 59998
    // is appended. The full file then gets the line for 60000, because its 60000th read is the one
    // that meets the end.
    Lines fullLoaded = almostFullLoaded;
    fullLoaded.push_back("Считана запись 60000");
    almostFullLoaded.push_back("Из файла считано 59998 зап.");
    fullLoaded.push_back("Из файла считано 59999 зап.");
    // In the case where the table fills, 59998 loaded records and the new one make 59999, and the
    // clear command takes one line more. That is why 60000 lines are reported as saved: the limit
    // on records must not push out the command.
    RunCases({
        {"two records into a new file with Next and Save, the clear command last",
         {{"bd_tovar/", ""}},
         "group 2\nitem 1\npress execute\nopen bd_tovar/new.tov\n" + typeTea + "flag 1\npress next\n" + typeCoffee +
             "press save\nyes\npress exit\n",
         Join({ChosenForAdding("new.tov", 0), {AddShown("1"), AddShown("2", 1), SaveAskLine, "[answer] yes"},
               SavedLines(3, false), Exit}),
         {{"bd_tovar/new.tov", FileLines({Tea, Coffee, "$$$CLR"})}, {"bd_tovar/new.bak", "", false}}},
        {"Cancel first: nothing to save, no question",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\npress cancel\npress exit\n",
         Join({ChosenForAdding("goods.tov", 3), {AddShown("4"), Cancelled, Failed}, Exit}),
         {{"bd_tovar/goods.tov", Goods}, {"bd_tovar/goods.bak", "", false}}},
        {"Cancel after a record asks twice before saving",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\n" + typeTea +
             "press next\npress cancel\nyes\nyes\npress exit\n",
         Join({ChosenForAdding("goods.tov", 3),
               {AddShown("4"), AddShown("5"), Cancelled, KeepEarlierLine, "[answer] yes", SaveAskLine, "[answer] yes"},
               SavedLines(4, false), Exit}),
         {{"bd_tovar/goods.tov", Goods + FileLines({Tea})}, {"bd_tovar/goods.bak", Goods}}},
        {"Cancel after a record, No drops it",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\n" + typeTea + "press next\npress cancel\nno\npress exit\n",
         Join({ChosenForAdding("goods.tov", 3),
               {AddShown("4"), AddShown("5"), Cancelled, KeepEarlierLine, "[answer] no", Failed}, Exit}),
         {{"bd_tovar/goods.tov", Goods}, {"bd_tovar/goods.bak", "", false}}},
        {"No to the last question saves nothing",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\n" + typeTea + "press save\nno\npress exit\n",
         Join({ChosenForAdding("goods.tov", 3), {AddShown("4"), SaveAskLine, "[answer] no", "Изменения не сохранены", Failed},
               Exit}),
         {{"bd_tovar/goods.tov", Goods}, {"bd_tovar/goods.bak", "", false}}},
        {"a refused price re-opens the editor with every typed text",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\n" + typeTea +
             "field price 12.5\npress save\nfield price 12.50\npress save\nyes\npress exit\n",
         Join({ChosenForAdding("goods.tov", 3),
               {AddShown("4"), "[message] Неверный формат или значение в поле 'Цена'",
                Editor("Add", "4", "Чай", "12.5", "123", "4607001234567", "0", "0000"), SaveAskLine, "[answer] yes"},
               SavedLines(4, false), Exit}),
         {{"bd_tovar/goods.tov", Goods + FileLines({Tea})}}},
        {"a code and a barcode of a deleted record are told of, and the record is added",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\nfield name Чай\nfield price 12,50\n"
         "field code 789\nfield barcode 4600000000003\npress save\nyes\npress exit\n",
         Join({ChosenForAdding("goods.tov", 3),
               {AddShown("4"), "[message] Код 789 есть у удаленной записи 3",
                "[message] Штрих-код 4600000000003 есть у удаленной записи 3", SaveAskLine, "[answer] yes"},
               SavedLines(4, false), Exit}),
         {{"bd_tovar/goods.tov",
           Goods + FileLines({Record("7", "4600000000003", "00000789", "Чай", "0000001250", "00", "0000")})}}},
        {"a nine-digit price fails the write check and the typed texts come back",
         {{"bd_tovar/goods.tov", Goods}},
         "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\n" + typeTea +
             "field price 123456789\npress save\npress cancel\npress exit\n",
         Join({ChosenForAdding("goods.tov", 3),
               {AddShown("4"), "[message] Ошибка записи БД товаров. Цена товара",
                Editor("Add", "4", "Чай", "123456789", "123", "4607001234567", "0", "0000"), Cancelled, Failed},
               Exit}),
         {{"bd_tovar/goods.tov", Goods}}},
        {"a partial file name is refused",
         {{"bd_tovar/kod.tov", "00000001\r\n"}},
         "group 2\nitem 1\npress execute\nopen bd_tovar/kod.tov\npress exit\n",
         {"Добавление товара", "[dialog result Файл для добавления записей $W/bd_tovar *.tov|*.tov] bd_tovar/kod.tov", "Файл результирующий:",
          "bd_tovar/kod.tov", "Файл:", "bd_tovar/kod.tov", "Выбран частный файл kod.tov. Обработке не подлежит!",
          Failed, "Работа завершена", "[exit]"},
         {{"bd_tovar/kod.tov", "00000001\r\n"}}},
        {"a full file takes no record",
         {{"bd_tovar/goods.tov", Full}},
         "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\npress exit\n",
         Join({fullLoaded, {TableFull, Failed}, Exit}),
         {{"bd_tovar/goods.tov", Full}, {"bd_tovar/goods.bak", "", false}}},
        {"the table fills: the record is kept and so is the clear command",
         {{"bd_tovar/goods.tov", AlmostFull}},
         "group 2\nitem 1\npress execute\nopen bd_tovar/goods.tov\n" + typeTea + "flag 1\npress next\nyes\npress exit\n",
         Join({almostFullLoaded, {AddShown("59999"), TableFull, SaveAskLine, "[answer] yes"}, SavedLines(60000, false),
               Exit}),
         {{"bd_tovar/goods.tov", AlmostFull + FileLines({Tea, "$$$CLR"})}, {"bd_tovar/goods.bak", AlmostFull}}},
    });
}

// A save that cannot write the whole file, for real: the child runs under a
// file size limit of 4096 bytes with SIGXFSZ ignored, so the writes past the
// limit fail with EFBIG as on a full disk.
TEST(RecordScenarios, ASaveThatCannotWriteEverythingFailsAndKeepsTheFile) {
    // Well above the limit, so the save of all 200 records cannot fit.
    const std::string before = NumberedFile(200);  // 16000 bytes
    const ScenarioResult r =
        RunScenario("group 2\nitem 2\ntype 1\npress edit\nopen bd_tovar/goods.tov\npress delete\npress exit\n",
                    WithSetUp({{"bd_tovar/goods.tov", before}}), ScenarioOptions{.fileSizeLimit = 4096});
    // A failed save is an ordinary outcome for the program: it logs Failed, goes on to Exit, and
    // the runner's exit status stays 0.
    EXPECT_EQ(r.status, 0) << r.errors;
    // Starts where the save starts. The memo line has a blank where the message box has a line
    // break, so the two texts differ in that one place.
    const Lines tail = {
        "Сохранение внесенных изменений",
        "Сохранение файла. Подождите",
        "Не могу записать файл  (bd_tovar/goods.tov)",
        "[message] Не могу записать файл \\r(bd_tovar/goods.tov)",
        "Файл оставлен без изменений",
        Failed,
        "Работа завершена",
        "[exit]",
    };
    const Lines output = Normalised(r);
    // Without this check a short output would put the start of the compared part before the
    // beginning of the vector.
    ASSERT_GE(output.size(), tail.size());
    EXPECT_EQ(Joined(Lines(output.end() - tail.size(), output.end())), Joined(tail));
    // Searches the whole output and not only the tail, so a success line printed earlier would be
    // noticed too.
    EXPECT_EQ(r.Output().find("Cохранено"), std::string::npos);
    EXPECT_EQ(r.Output().find("Выполнение успешно закончено"), std::string::npos);
    EXPECT_EQ(r.Read("bd_tovar/goods.tov"), before);
    // With no backup there, the failure stopped the save before the old file was renamed, which is
    // how the file kept its name and bytes.
    EXPECT_FALSE(r.Exists("bd_tovar/goods.bak"));
}
