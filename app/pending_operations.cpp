// Operations not built yet: each reports failure.
#include "app/operations.h"

int AddRecords() { return 1; }
int ViewRecords(KeyKind) { return 1; }
int EditRecords(KeyKind) { return 1; }

#include "editor/form2.h"
TForm2* Form2 = nullptr;
void CreateEditorWindow() {}
void DestroyEditorWindow() {}
int EditorMode = 0;
