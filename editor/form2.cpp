#include "editor/form2.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "editor/editor_exchange.h"
#include "editor/editor_view.h"
#include "operation/log.h"
#include "records/field_rules.h"
#include "scanner/poll_scanner.h"
#include "scanner/scanner.h"
#include "textio/field_text.h"
#include "textio/file_choice.h"
#include "toolkit/services.h"

// ---- The editor window -------------------------------------------------------------
TForm2* Form2 = nullptr;

void CreateEditorWindow(ScannerSettings& scanner, tk::Window* owner) {
    Form2 = new TForm2(scanner, owner);
}

void DestroyEditorWindow() {
    delete Form2;
    Form2 = nullptr;
}

// ---- Components --------------------------------------------------------------------

namespace {

constexpr uint32_t Olive = 0x808000, Maroon = 0x800000, Green = 0x008000, Red = 0xFF0000,
                   Navy = 0x000080;

// Entries and rulers share the fixed-width font, so that each ruler mark
// stands above a character position of its entry.
constexpr tk::Style Mono{.monospace = true, .pointSize = 10};
constexpr tk::Style Title{.bold = true, .serif = true, .pointSize = 10};
constexpr tk::Style Serif{.serif = true, .pointSize = 10};

tk::Style ButtonStyle(uint32_t color) { return tk::Style{.bold = true, .pointSize = 10, .color = color}; }

void Place(tk::Window& window, tk::Control& c, tk::Kind kind, const char* name, int x, int y,
           int w, int h, tk::Style style, const char* text) {
    c = tk::Control{};
    c.kind = kind;
    c.name = name;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.style = style;
    c.text = text;
    tk::Attach(window, c);
}

// The entry rows: title and limit labels, the entry, the ruler under it.
constexpr int Left = 16, LimitX = 136, RulerX = Left + 4;
constexpr int EntryH = 24, LabelH = 18;
// Buttons: one column at the right, from top to bottom.
constexpr int ButtonX = 384, ButtonW = 119, ButtonH = 41;

}  // namespace

TForm2::TForm2(ScannerSettings& scanner, tk::Window* owner) : scanner(scanner), owner(owner) {
    using tk::Kind;
    window.name = "Form2";
    window.caption = "БД товаров";
    window.clientW = 519;
    window.clientH = 504;
    window.onCloseRequest = [this] { CloseRequested(); };
    window.onKey = [this](tk::WindowKey key) { KeyPressed(key); };
    tk::Window& w = window;

    Place(w, Label1, Kind::Label, "Label1", Left, 8, 112, LabelH, Title, "Наименование");
    Place(w, Label12, Kind::Label, "Label12", LimitX, 8, 160, LabelH, Serif, "(до 40 символов)");
    Place(w, Edit1, Kind::Edit, "Edit1", Left, 28, 336, EntryH, Mono, "");
    Edit1.maxLength = 40;  // the name field's width: nothing typed past it is lost unseen
    Place(w, Label8, Kind::Label, "Label8", RulerX, 54, 352, LabelH, Mono,
          "1    |    |10  |    |20  |    |30  |    |40");

    Place(w, Label2, Kind::Label, "Label2", Left, 80, 112, LabelH, Title, "Цена");
    Place(w, Label13, Kind::Label, "Label13", LimitX, 80, 160, LabelH, Serif, "(до 8.2 разрядов)");
    Place(w, Edit2, Kind::Edit, "Edit2", Left, 100, 104, EntryH, Mono, "");
    Place(w, Label10, Kind::Label, "Label10", RulerX, 126, 100, LabelH, Mono, "1    |5   |10  ");

    Place(w, Label3, Kind::Label, "Label3", Left, 152, 112, LabelH, Title, "Код");
    Place(w, Label14, Kind::Label, "Label14", LimitX, 152, 160, LabelH, Serif, "(до 8 разрядов)");
    Place(w, Edit3, Kind::Edit, "Edit3", Left, 172, 88, EntryH, Mono, "");
    Place(w, Label11, Kind::Label, "Label11", RulerX, 198, 84, LabelH, Mono, "1    |5");

    Place(w, Label4, Kind::Label, "Label4", Left, 224, 112, LabelH, Title, "Штрихкод");
    Place(w, Label15, Kind::Label, "Label15", LimitX, 224, 160, LabelH, Serif, "(до 13 разрядов)");
    Place(w, Edit4, Kind::Edit, "Edit4", Left, 244, 120, EntryH, Mono, "");
    Place(w, Label9, Kind::Label, "Label9", RulerX, 270, 116, LabelH, Mono, "1    |5   |10");

    Place(w, Label5, Kind::Label, "Label5", Left, 296, 112, LabelH, Title, "Отдел");
    Place(w, Label16, Kind::Label, "Label16", LimitX, 296, 160, LabelH, Serif, "(0-16)");
    Place(w, Edit5, Kind::Edit, "Edit5", Left, 316, 40, EntryH, Mono, "");

    Place(w, Label6, Kind::Label, "Label6", Left, 352, 112, LabelH, Title, "Налоги");
    Place(w, Label17, Kind::Label, "Label17", LimitX, 352, 230, LabelH, Serif,
          "(строго 4 разряда, 0,1,2,3,4)");
    Place(w, Edit6, Kind::Edit, "Edit6", Left, 372, 56, EntryH, Mono, "");

    Place(w, Label18, Kind::Label, "Label18", Left, 412, 112, LabelH, Title, "Номер записи");
    Place(w, Edit7, Kind::Edit, "Edit7", Left, 432, 72, EntryH, Mono, "");
    Edit7.enabled = false;  // always disabled, so the toolkit shows it grey

    Place(w, CheckBox1, Kind::CheckBox, "CheckBox1", 176, 440, 17, 17, Serif, "");
    Place(w, Label19, Kind::Label, "Label19", 198, 430, 176, LabelH, Serif, "Очистка старой БД перед ");
    Place(w, Label20, Kind::Label, "Label20", 198, 448, 176, LabelH, Serif, "загрузкой в ЮРМ новой");

    Place(w, BitBtn2, Kind::Button, "BitBtn2", ButtonX, 28, ButtonW, ButtonH, ButtonStyle(Olive), "Стереть");
    Place(w, BitBtn3, Kind::Button, "BitBtn3", ButtonX, 100, ButtonW, ButtonH, ButtonStyle(Maroon), "Отменить");
    Place(w, BitBtn7, Kind::Button, "BitBtn7", ButtonX, 100, ButtonW, ButtonH, ButtonStyle(Green), "Пред.запись");
    Place(w, BitBtn4, Kind::Button, "BitBtn4", ButtonX, 172, ButtonW, ButtonH, ButtonStyle(Red), "Удалить");
    Place(w, BitBtn6, Kind::Button, "BitBtn6", ButtonX, 172, ButtonW, ButtonH, ButtonStyle(Green), "След.запись");
    Place(w, BitBtn1, Kind::Button, "BitBtn1", ButtonX, 244, ButtonW, ButtonH, ButtonStyle(Navy), "Сохранить");
    Place(w, BitBtn5, Kind::Button, "BitBtn5", ButtonX, 244, ButtonW, ButtonH, ButtonStyle(Navy), "Закончить");

    BitBtn1.onEvent = [this] { BitBtn1Click(); };
    BitBtn2.onEvent = [this] { BitBtn2Click(); };
    BitBtn3.onEvent = [this] { BitBtn3Click(); };
    BitBtn4.onEvent = [this] { BitBtn4Click(); };
    BitBtn5.onEvent = [this] { BitBtn5Click(); };
    BitBtn6.onEvent = [this] { BitBtn6Click(); };
    BitBtn7.onEvent = [this] { BitBtn7Click(); };
}

// ---- A run -------------------------------------------------------------------------

// The title names the mode and the file, as the table window's does.
void TForm2::SetCaption() {
    static const char* const modes[] = {"Добавление записи", "Исправление записи", "Просмотр записи"};
    window.caption = modes[run.mode == EditorModeValue::Edit ? 1 : run.mode == EditorModeValue::View ? 2 : 0];
    if (!run.filePath.empty()) window.caption += std::string(" — ") + FileNameOf(run.filePath.c_str());
}

EditorExchange TForm2::Run(EditorExchange exchange) {
    run = std::move(exchange);
    SetCaption();
    tk::ShowWindow(window);
    run.result = EditorResultValue::Running;
    tk::SetChecked(CheckBox1, run.clearCommand);
    tk::SetText(Edit7, run.recordNumber);
    ShowModeLayout();
    FillFields();
    FocusFirstField();
    if (EditorView* view = CurrentEditorView()) view->EditorFilled(window, run);
    PollScanner();
    tk::HideWindow(window);
    CloseScannerPort();
    return run;
}

// Buttons, fields and check box as the mode shows them.
void TForm2::ShowModeLayout() {
    const bool view = run.mode == EditorModeValue::View;
    const bool edit = run.mode == EditorModeValue::Edit;
    tk::SetVisible(BitBtn1, !view);  // Save
    tk::SetVisible(BitBtn2, !view);  // Erase
    tk::SetVisible(BitBtn3, !view);  // Cancel
    tk::SetVisible(BitBtn4, edit);   // Delete
    tk::SetVisible(BitBtn5, view);   // Finish
    tk::SetVisible(BitBtn6, !edit);  // Next
    tk::SetVisible(BitBtn7, view);   // Prev
    // View shows the values read-only, in the normal colours.
    for (tk::Control* entry : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6})
        tk::SetReadOnly(*entry, view);
    tk::SetEnabled(CheckBox1, !view);
    tk::SetEnabled(Edit7, false);
}

// The keyboard starts in the field a refusal named, else in the first
// field to type into; View has none, so there "След.запись" takes Enter.
void TForm2::FocusFirstField() {
    tk::Control* first = run.mode == EditorModeValue::View ? &BitBtn6 : &Edit1;
    tk::SetFocus(refusedEntry ? *refusedEntry : *first);
    refusedEntry = nullptr;
}

// A stored digit field as shown: without leading zeros, "0" for none.
static std::string Stripped(const char* digits, size_t width) {
    char shown[52];
    const size_t length = strnlen(digits, std::min(width, sizeof shown - 1));
    std::memcpy(shown, digits, length);
    shown[length] = '\0';
    StripLeadingZeros(shown, '0');
    return shown;
}

// The texts the record shows: a new record's defaults in Add, else the
// looked-up record's fields.
EditorTextSet TForm2::RecordTexts() const {
    if (run.mode == EditorModeValue::Add) return EditorTextSet{"", "", "", "", "0", "0000"};
    const RecordFieldSet& f = run.fields;
    EditorTextSet t;
    // The name without the blanks that pad it to its field, so that End and
    // typing go to its last character; the save pads it again.
    t.name.assign(f.name, strnlen(f.name, sizeof f.name));
    t.name.erase(t.name.find_last_not_of(' ') + 1);
    char price[23];
    t.price = FormatPriceText(f.price, price) == TextConverted ? std::string(price)
                                                               : std::string(f.price, strnlen(f.price, sizeof f.price));
    t.code = Stripped(f.code, sizeof f.code);
    t.barcode = Stripped(f.barcode, sizeof f.barcode);
    t.dept = Stripped(f.dept, sizeof f.dept);
    t.taxes.assign(f.taxes, strnlen(f.taxes, sizeof f.taxes));
    return t;
}

EditorTextSet TForm2::TypedTexts() const {
    return EditorTextSet{Edit1.text, Edit2.text, Edit3.text, Edit4.text, Edit5.text, Edit6.text};
}

// The record's texts, or after a refusal exactly what was typed, in every
// mode, so that no edit is lost to a mistyped field.
void TForm2::FillFields() {
    const EditorTextSet texts = typedAtRefusal ? *typedAtRefusal : RecordTexts();
    typedAtRefusal.reset();
    tk::SetText(Edit1, texts.name);
    tk::SetText(Edit2, texts.price);
    tk::SetText(Edit3, texts.code);
    tk::SetText(Edit4, texts.barcode);
    tk::SetText(Edit5, texts.dept);
    tk::SetText(Edit6, texts.taxes);
}

bool TForm2::FieldsChanged() const {
    const EditorTextSet typed = TypedTexts(), shown = RecordTexts();
    return typed.name != shown.name || typed.price != shown.price || typed.code != shown.code ||
           typed.barcode != shown.barcode || typed.dept != shown.dept || typed.taxes != shown.taxes ||
           CheckBox1.checked != run.clearCommand;
}

// Opens the scanner port for this run and polls it into the barcode field
// until a button sets the result; viewing holds the port but reads nothing.
void TForm2::PollScanner() {
    PollScannerInto(Edit4, scanner,
                    {.openPause = 10,
                     .pause = 50,
                     .stopped = [this] { return run.result != EditorResultValue::Running; },
                     .reading = [this] { return run.mode != EditorModeValue::View; },
                     .followSettings = false});
}

// ---- Buttons -----------------------------------------------------------------------

// Checks the typed fields (and the record they make by the write checks);
// the success state on acceptance, else the refusal message and Refused
// with the typed texts kept for the next run.
void TForm2::AcceptFields(EditorResultValue successResult) {
    const EditorTextSet typed = TypedTexts();
    EditorField field = EditorField::Name;
    if (const char* refusal = AcceptEditorFields(typed, run.fields, &field)) {
        tk::Control* const entries[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
        refusedEntry = entries[static_cast<int>(field)];
        tk::ShowModalMessage(refusal);
        run.result = EditorResultValue::Refused;
        typedAtRefusal = typed;
        return;
    }
    run.result = successResult;
}

void TForm2::ClearFields() {
    for (tk::Control* entry : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6}) tk::SetText(*entry, "");
    tk::SetChecked(CheckBox1, false);
}

// A button acts only while the run waits for one: a second press within
// the same event pump cannot replace the first one's result.

void TForm2::BitBtn1Click() {
    if (run.result != EditorResultValue::Running) return;
    run.clearCommand = CheckBox1.checked;
    AcceptFields(EditorResultValue::Saved);
}

void TForm2::BitBtn2Click() {
    if (run.result != EditorResultValue::Running) return;
    ClearFields();
}

void TForm2::BitBtn3Click() {
    if (run.result != EditorResultValue::Running) return;
    ClearFields();
    run.result = EditorResultValue::Cancelled;
}

void TForm2::BitBtn4Click() {
    if (run.result == EditorResultValue::Running) run.result = EditorResultValue::Deleted;
}

void TForm2::BitBtn5Click() {
    if (run.result == EditorResultValue::Running) run.result = EditorResultValue::Finished;
}

void TForm2::BitBtn6Click() {
    if (run.result != EditorResultValue::Running) return;
    run.clearCommand = CheckBox1.checked;
    if (run.mode != EditorModeValue::Add) {
        run.result = EditorResultValue::NextRecord;
        return;
    }
    AcceptFields(EditorResultValue::NextRecord);
}

void TForm2::BitBtn7Click() {
    if (run.result == EditorResultValue::Running) run.result = EditorResultValue::PreviousRecord;
}

// Escape cancels (finishes a view); the page keys step to the previous or
// the next record where the mode shows those buttons. Each acts as its
// button's press.
void TForm2::KeyPressed(tk::WindowKey key) {
    tk::Control* button = &BitBtn6;
    if (key == tk::WindowKey::Escape) button = BitBtn3.visible ? &BitBtn3 : &BitBtn5;
    if (key == tk::WindowKey::PageUp) button = &BitBtn7;
    if (button->visible) tk::UserClick(*button);
}

// The title bar's close: in View it finishes; in Add and Edit, with a field
// (or the check box) changed from the record, it asks whether to save, and
// Yes is Save, No is Cancel, Cancel goes back to the window; with nothing
// changed it is Cancel.
void TForm2::CloseRequested() {
    if (run.result != EditorResultValue::Running) return;
    if (run.mode == EditorModeValue::View) {
        run.result = EditorResultValue::Finished;
        return;
    }
    if (!FieldsChanged()) return BitBtn3Click();
    const int answer = tk::AskUser("Сохранить изменения?", window.caption, tk::YesNoCancel);
    if (answer == tk::IdYes) BitBtn1Click();
    if (answer == tk::IdNo) BitBtn3Click();
}
