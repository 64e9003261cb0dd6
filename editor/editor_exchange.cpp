#include "editor/editor_exchange.h"

#include "editor/form2.h"
#include "toolkit/services.h"

// ---- The EditorExchange ------------------------------------------------------------
EditorModeValue EditorMode = EditorModeValue::Add;
EditorResultValue EditorResult = EditorResultValue::Running;
EditorTextSet EditorTexts;
RecordFieldSet RecordFields{};
char RecordNumberText[16] = "";
std::string EditorFilePath;

void RunRecordEditor() {
    EditorTexts = EditorTextSet{"", "", "", "", "0", "0000"};
    if (EditorOwner) tk::HideWindow(*EditorOwner);
    do {
        Form2->Run();
    } while (EditorResult == EditorResultValue::Refused);
    if (EditorOwner) tk::ShowWindow(*EditorOwner);
}
