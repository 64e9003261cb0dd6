#include "editor/editor_exchange.h"

#include "app/form1.h"
#include "editor/form2.h"
#include "toolkit/services.h"

// ---- The EditorExchange ------------------------------------------------------------
int EditorMode = Add;
int EditorResult = Running;
EditorTextSet EditorTexts;
RecordFieldSet RecordFields{};
char RecordNumberText[16] = "";

void RunRecordEditor() {
    EditorTexts = EditorTextSet{"", "", "", "", "0", "0000"};
    if (Form1) tk::HideWindow(Form1->window);
    do {
        Form2->Run();
    } while (EditorResult == Refused);
    if (Form1) tk::ShowWindow(Form1->window);
}
