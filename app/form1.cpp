// The main window: components, menus, layout routines and the handlers that
// dispatch to the operations.

#include "app/form1.h"

#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "app/operations.h"
#include "app/save_protocol.h"
#include "app/startup.h"
#include "editor/form2.h"
#include "operation/log.h"
#include "operation/read_progress.h"
#include "scanner/poll_scanner.h"
#include "scanner/scanner.h"
#include "table/form3.h"
#include "textio/digits.h"
#include "textio/work_directory.h"
#include "toolkit/services.h"

// ---- Shared state ----------------------------------------------------------------
TForm1* Form1 = nullptr;

namespace {

constexpr uint32_t Olive = 0x808000, Navy = 0x000080;

void Define(tk::Window& w, tk::Control& c, tk::Kind kind, const char* name, int x, int y,
            int width, int height, std::string text = {}) {
    c.kind = kind;
    c.name = name;
    c.x = x;
    c.y = y;
    c.w = width;
    c.h = height;
    c.text = std::move(text);
    tk::Attach(w, c);
}

// Marks an operation as running for the lifetime of the guard, so that a
// button pressed inside the operation's event pumping starts nothing.
struct RunningGuard {
    explicit RunningGuard(TForm1& form) : form(form) { form.operationRunning = true; }
    ~RunningGuard() { form.operationRunning = false; }
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;
    TForm1& form;
};

struct MenuItem {
    const char* startLine;
    OpResult (*run)();
};

// Execute's operations of the groups "1.Проверка" and "3.Преобразование форматов".
constexpr MenuItem CheckItems[] = {
    {"Проверка корректности данных и структуры", CheckFileStructure},
    {"Проверка дублированности кодов", CheckDuplicateCodes},
    {"Проверка дублированности штрих-кодов", CheckDuplicateBarcodes},
    {"Проверка наличия удаленных записей", CheckDeletedRecords},
    {"Контроль файла перед загрузкой в ЮРМ", CheckBeforeLoading},
};
constexpr MenuItem ConvertItems[] = {
    {"Преобразование общего файла 'TOV' в 5 файлов 'TOV' ", SplitCommonFile},
    {"Преобразование 5 файлов 'TOV' в общий файл 'TOV'", MergePartialFiles},
    {"Преобразование форматов файла 'SPR' в общий файл 'TOV'", ImportSprFile},
    {"Преобразование общего файла 'TOV' в таблицу (CSV, XLSX)", ExportToSpreadsheet},
    {"Преобразование таблицы (CSV, XLSX) в общий файл 'TOV'", ImportFromSpreadsheetWithReview},
    {"Сравнение двух общих файлов 'TOV'", CompareCommonFiles},
    {"История версий файла", ShowVersionHistory},
};
constexpr int CompareItem = 5;  // its CheckBox1 takes the last checked version as the earlier file

// The key rules of View and Edit per lookup item (2, 3, 4 of group 2).
struct KeyRule {
    KeyKind kind;
    unsigned maxDigits;
    const char* empty;
    const char* badChar;
    const char* tooLong;
    const char* viewLine;
    const char* editLine;
};
constexpr KeyRule KeyRules[] = {
    {KeyKind::Number, 5, "Не введен номер записи", "Недопустимые символы в номере записи",
     "Недопустимая длина номера записи", "Просмотр записи по номеру",
     "Редактирование записи по номеру"},
    {KeyKind::Code, 8, "Не введен код", "Недопустимые символы в коде", "Недопустимая длина кода",
     "Просмотр записи по коду", "Редактирование записи по коду"},
    {KeyKind::Barcode, 13, "Не введен штрих-код", "Недопустимые символы в штрих-коде",
     "Недопустимая длина штрих-кода", "Просмотр записи по штрих-коду",
     "Редактирование записи по штрих-коду"},
};

// The message that refuses the key, or nullptr when it is 1 to maxDigits digits.
const char* KeyRefusal(const char* key, const KeyRule& rule) {
    for (unsigned i = 0;; ++i) {
        const char c = key[i];
        if (c == '\0') return i == 0 ? rule.empty : nullptr;
        if (!IsDigit(c)) return rule.badChar;
        if (i == rule.maxDigits) return rule.tooLong;
    }
}

void FillList(tk::Control& list, std::initializer_list<const char*> items) {
    tk::ClearItems(list);
    for (const char* item : items) tk::AddItem(list, item);
    tk::SetItemIndex(list, 0);
}

// Whether the barcode polling is running: a lookup started by the scanner's
// Enter runs inside it.
bool Polling = false;

// Starts the main window's barcode polling, as after choosing lookup by barcode.
// A lookup run from inside the polling returns to it instead: a second polling
// nested in the first would clear a stop asked for during the lookup (another
// list item chosen) and poll on after it.
void StartBarcodePolling() {
    if (!Form1->window.visible || Polling) return;  // Exit has closed the window, or it polls already
    ScannerSettings& scanner = Form1->session.scanner;
    scanner.stop = false;
    PaceAndPump(10);
    // A list change or Exit handled during that pause has asked it to stop.
    if (scanner.stop) return;
    ScanIntoField();
}

}  // namespace

void ScanIntoField() {
    Polling = true;
    ScannerSettings& scanner = Form1->session.scanner;
    PollScannerInto(Form1->Edit1, scanner,
                    {.openPause = 30,
                     .pause = 30,
                     .stopped = [&scanner] { return scanner.stop; },
                     .reading = [] { return true; },
                     .followSettings = true,
                     // The scanner's Enter looks the barcode up, as the user's does.
                     .onReturn = [] { tk::UserEnter(Form1->Edit1); }});
    Polling = false;
}

TForm1::TForm1(Session& session) : session(session) {
    using tk::Kind;
    window.name = "Form1";
    window.caption = "БД товаров ЮРМ. 1.03. 26.03.09 ";
    window.clientW = 734;
    window.clientH = 448;

    Define(window, Label1, Kind::Label, "Label1", 16, 8, 330, 34, "Велдан-Р-ЮРМ");
    Label1.style = {.bold = true, .pointSize = 18, .color = Olive};
    Label1.hint = "Подготовка БД товаров для ЮРМ";
    Define(window, Label3, Kind::Label, "Label3", 600, 14, 110, 20, "Подождите");
    Label3.style.bold = true;
    Define(window, Label7, Kind::Label, "Label7", 360, 8, 220, 34, " ");
    Label7.hint = "Велдан-Р";
    Define(window, box_up, Kind::ComboBox, "box_up", 16, 50, 330, 26);
    Define(window, box_dw, Kind::ComboBox, "box_dw", 16, 84, 330, 26);
    Define(window, Label2, Kind::Label, "Label2", 16, 122, 150, 22, " L 2");
    Label2.style = {.bold = true, .color = Navy};
    Define(window, Edit1, Kind::Edit, "Edit1", 170, 118, 176, 26);
    Edit1.style = {.bold = true, .color = Navy};
    Define(window, CheckBox1, Kind::CheckBox, "CheckBox1", 16, 118, 330, 26, "С последней проверенной версией");
    CheckBox1.hint = "Прежний файл - последняя версия нового, признанная годной к загрузке";
    Define(window, Label8, Kind::Label, "Label8", 370, 54, 90, 22, "Сканер ШК");
    Label8.style.bold = true;
    Define(window, com, Kind::ComboBox, "com", 460, 50, 120, 26);
    Define(window, speed, Kind::ComboBox, "speed", 590, 50, 128, 26);
    Define(window, BitBtn2, Kind::Button, "BitBtn2", 370, 84, 120, 30, "Выполнить");
    Define(window, BitBtn3, Kind::Button, "BitBtn3", 370, 84, 120, 30, "Прервать");
    Define(window, BitBtn6, Kind::Button, "BitBtn6", 370, 118, 120, 30, "Просмотр");
    Define(window, BitBtn7, Kind::Button, "BitBtn7", 498, 118, 140, 30, "Редактирование");
    Define(window, BitBtn4, Kind::Button, "BitBtn4", 498, 84, 110, 30, "Очистить");
    Define(window, BitBtn1, Kind::Button, "BitBtn1", 616, 84, 102, 30, "Выход");
    Define(window, Memo1, Kind::Memo, "Memo1", 16, 158, 702, 276, "Memo1");
    // A thin bar in the free band above the memo: the window keeps its size.
    Define(window, Progress1, Kind::Progress, "Progress1", 16, 150, 702, 5);
    Progress1.visible = false;
    Memo1.menu.push_back({"Сохранить протокол…", [this] { SaveProtocol(Memo1); },
                          [this] { return !operationRunning; }});

    box_up.onEvent = [this] { box_upChange(); };
    box_dw.onEvent = [this] { box_dwChange(); };
    com.onEvent = [this] { comChange(); };
    speed.onEvent = [this] { speedChange(); };
    BitBtn2.onEvent = [this] { BitBtn2Click(); };
    BitBtn3.onEvent = [this] { BitBtn3Click(); };
    BitBtn4.onEvent = [this] { BitBtn4Click(); };
    BitBtn6.onEvent = [this] { BitBtn6Click(); };
    BitBtn7.onEvent = [this] { BitBtn7Click(); };
    BitBtn1.onEvent = [this] { BitBtn1Click(); };
    Edit1.onEnter = [this] {
        if (BitBtn6.visible) BitBtn6Click();
    };
    // The window has no close box; a close by the window manager is an Exit.
    window.onCloseRequest = [this] { BitBtn1Click(); };
}

// ---- Layout routines -------------------------------------------------------------

void TForm1::ShowIdleLayout() {
    for (tk::Control* c : {&Label1, &Label2, &Label7, &Memo1, &BitBtn4, &box_up, &box_dw, &BitBtn2})
        tk::SetVisible(*c, true);
    for (tk::Control* c : {&Label3, &BitBtn3, &Edit1, &CheckBox1}) tk::SetVisible(*c, false);
    HideRecordButtons();
}

void TForm1::HideRecordButtons() {
    tk::SetVisible(BitBtn6, false);
    tk::SetVisible(BitBtn7, false);
}

void TForm1::FillGroupMenu() {
    FillList(box_up, {"1.Проверка", "2.Просмотр и редактирование", "3.Преобразование форматов"});
}

void TForm1::FillCheckMenu() {
    FillList(box_dw, {"1.Корректность данных и структуры", "2.Дублированность кодов",
                      "3.Дублированность штрих-кодов", "4.Удаленные записи",
                      "5.Контроль перед загрузкой в ЮРМ"});
}

void TForm1::FillRecordMenu() {
    FillList(box_dw, {"1.Добавить запись", "2.Запись по номеру", "3.Запись по коду",
                      "4.Запись по штрих-коду", "5.Текстовый отчет",
                      "6.Таблица товаров"});
}

void TForm1::FillConvertMenu() {
    FillList(box_dw, {"1.Общий файл 'TOV' в 5 файлов 'TOV'", "2.5 файлов 'TOV' в общий файл 'TOV'",
                      "3.Файл 'SPR' в общий файл 'TOV'", "4.Общий файл 'TOV' в таблицу (CSV, XLSX)",
                      "5.Таблица (CSV, XLSX) в общий файл 'TOV'", "6.Сравнение двух общих файлов 'TOV'",
                      "7.История версий"});
}

// ---- List handlers ---------------------------------------------------------------

void TForm1::box_upChange() {
    ShowIdleLayout();
    tk::SetVisible(Edit1, false);
    tk::SetText(Label2, "");
    const int group = box_up.itemIndex;
    if (group < 0) return;
    const bool records = group == 1;
    tk::SetVisible(com, records);
    tk::SetVisible(Label8, records);
    tk::SetVisible(speed, records && session.scanner.portIndex != 0);
    if (group == 0) FillCheckMenu();
    if (group == 1) FillRecordMenu();
    if (group == 2) FillConvertMenu();
    session.scanner.stop = true;
}

void TForm1::box_dwChange() {
    if (box_up.itemIndex == 2) {
        // The check box takes the place of the key field's (empty) label.
        tk::SetVisible(CheckBox1, box_dw.itemIndex == CompareItem);
        tk::SetVisible(Label2, box_dw.itemIndex != CompareItem);
    }
    if (box_up.itemIndex != 1) return;
    tk::SetText(Edit1, "");
    const int item = box_dw.itemIndex;
    if (item < 0 || item > 5) return;
    static const char* const prompts[] = {nullptr, "   Номер записи", "      Код товара",
                                          "      Штрих-код", "Номера записей", nullptr};
    if (prompts[item]) tk::SetText(Label2, prompts[item]);
    const bool lookup = item >= 1 && item <= 3;
    tk::SetVisible(Edit1, item != 0 && item != 5);
    tk::SetVisible(BitBtn6, lookup);
    tk::SetVisible(BitBtn7, lookup);
    tk::SetVisible(BitBtn2, !lookup);
    if (item == 4) tk::SetText(Edit1, "1-59999");  // every record a file can hold
    if (item == 3) {
        StartBarcodePolling();
        return;
    }
    session.scanner.stop = true;
}

void TForm1::comChange() {
    ScannerSettings& scanner = session.scanner;
    scanner.changed = true;
    if (com.itemIndex >= 0 && com.itemIndex <= 16) scanner.portIndex = com.itemIndex;
    tk::SetVisible(speed, scanner.portIndex != 0);
}

void TForm1::speedChange() {
    ScannerSettings& scanner = session.scanner;
    scanner.changed = true;
    if (speed.itemIndex >= 0 && speed.itemIndex <= 8) scanner.baud = ScannerSpeeds[speed.itemIndex];
}

// ---- Buttons ---------------------------------------------------------------------

void TForm1::BitBtn2Click() {
    if (operationRunning) return;
    session.log.abortRequested = false;
    session.scanner.stop = true;
    const int group = box_up.itemIndex, item = box_dw.itemIndex;
    const MenuItem* entry = nullptr;
    if (group == 0 && item >= 0 && item < static_cast<int>(std::size(CheckItems))) entry = &CheckItems[item];
    if (group == 2 && item >= 0 && item < static_cast<int>(std::size(ConvertItems))) entry = &ConvertItems[item];
    OpResult (*run)() = entry ? entry->run : nullptr;
    if (group == 2 && item == CompareItem && CheckBox1.checked) run = CompareWithLastCheckedVersion;

    RunningGuard running{*this};
    ReadProgressGuard progress;
    if (entry) {
        tk::SetVisible(BitBtn2, false);
        tk::SetVisible(BitBtn3, true);
        LogLine(entry->startLine);
        if (run() != OpSucceeded) LogOperationNotDone();
        tk::SetText(Label2, "");
        tk::SetVisible(BitBtn2, true);
        tk::SetVisible(BitBtn3, false);
    } else if (group == 1 && item == 0) {
        tk::SetVisible(BitBtn2, false);
        LogLine("Добавление товара");
        if (AddRecords() != OpSucceeded) LogOperationNotDone();
        tk::SetText(Label2, "");
        tk::SetVisible(BitBtn2, true);
        tk::SetFocus(BitBtn2);  // Add has no key field: the next Add is one Enter away
    } else if (group == 1 && item == 5) {
        // The table window takes the place of the main window, as the
        // record editor does.
        tk::SetVisible(BitBtn2, false);
        LogLine("Таблица товаров");
        if (RunProductTable(session, window) != OpSucceeded) LogOperationNotDone();
        tk::SetVisible(BitBtn2, true);
    } else if (group == 1 && item == 4) {
        tk::SetVisible(BitBtn2, false);
        tk::SetVisible(BitBtn3, true);
        LogLine("Отчет в текстовом виде");
        if (WriteTextReport(Edit1.text.c_str()) != OpSucceeded)
            LogOperationNotDone();
        else
            LogLine("Завершено успешно");
        tk::SetVisible(BitBtn3, false);
        tk::SetVisible(BitBtn2, true);
    }
}

void TForm1::BitBtn3Click() {
    session.log.abortRequested = true;
    PaceAndPump(0);
}

void TForm1::BitBtn4Click() {
    tk::ClearLines(Memo1);
    LogLine("----------- Очистка формы вывода -----------");
}

// View and Edit share everything but the mode, the start line and the
// operation. False when the key was refused; `kind` is then not set.
static bool LookUp(TForm1& form, bool edit, KeyKind& kind) {
    RunningGuard running{form};
    form.session.scanner.stop = true;
    char key[LookupKeySize];  // the text of Edit1 when View or Edit was pressed
    std::snprintf(key, sizeof key, "%s", form.Edit1.text.c_str());

    const int item = form.box_dw.itemIndex;
    if (item < 1 || item > 3) return false;
    const KeyRule& rule = KeyRules[item - 1];
    if (const char* refusal = KeyRefusal(key, rule)) {
        NotifyUser(refusal);
        return false;
    }
    ReadProgressGuard progress;
    LogLine(edit ? rule.editLine : rule.viewLine);
    tk::SetVisible(form.BitBtn6, false);
    tk::SetVisible(form.BitBtn7, false);
    tk::SetVisible(form.BitBtn3, false);
    kind = rule.kind;
    const OpResult result = edit ? EditRecords(kind, key) : ViewRecords(kind, key);
    tk::SetVisible(form.BitBtn6, true);
    tk::SetVisible(form.BitBtn7, true);
    if (result != OpSucceeded) LogOperationNotDone();
    return true;
}

// The keyboard goes back to the key field, ready for the next key (and not
// to a button that a stray Space would press).
static void RunLookup(TForm1& form, bool edit) {
    if (form.operationRunning) return;
    KeyKind kind;
    const bool ran = LookUp(form, edit, kind);
    tk::SetFocus(form.Edit1);
    if (ran && kind == KeyKind::Barcode) StartBarcodePolling();
}

void TForm1::BitBtn1Click() {
    session.log.abortRequested = true;
    session.scanner.stop = true;
    PaceAndPump(10);
    FinishWork(session);
    tk::HideWindow(window);
    tk::CloseMainWindow();
}

void TForm1::BitBtn6Click() { RunLookup(*this, false); }
void TForm1::BitBtn7Click() { RunLookup(*this, true); }

// ---- Creation --------------------------------------------------------------------

// The start-up while the window is built, before it shows.
static void StartUp(TForm1& form) {
    tk::SetVisible(form.com, false);
    tk::SetVisible(form.speed, false);
    tk::SetVisible(form.Label8, false);
    tk::SetApplicationTitle("БД товаров");
    PrepareWork(form.session, form.com, form.speed);
    form.HideRecordButtons();
    tk::ClearLines(form.Memo1);
    BeginWork(form.session, form.com, form.speed);
    tk::SetText(form.Label2, "");
    form.FillGroupMenu();
    form.ShowIdleLayout();
    tk::SetItemIndex(form.box_up, 0);
    form.FillCheckMenu();
}

void CreateMainWindow(Session& session) {
    Form1 = new TForm1(session);
    Form1->Memo1.lines = {"Memo1"};
    SetLogMemo(&Form1->Memo1);
    UseOperationLog(&session.log);
    UseWorkDirectory(&session.workDirectory);
    SetProgressBar(&Form1->Progress1);
    CreateEditorWindow(session.scanner, &Form1->window);
    StartUp(*Form1);
    tk::ShowWindow(Form1->window);
}

void DestroyMainWindow() {
    DestroyEditorWindow();
    SetLogMemo(nullptr);
    UseOperationLog(nullptr);
    UseWorkDirectory(nullptr);
    SetProgressBar(nullptr);
    delete Form1;
    Form1 = nullptr;
}
