/*
 * Keeps the current editor view as a plain pointer, without owning it.
 */
#include "editor/editor_view.h"

namespace {

EditorView* currentView = nullptr;

}  // namespace

void SetEditorView(EditorView* view) { currentView = view; }

EditorView* CurrentEditorView() { return currentView; }
