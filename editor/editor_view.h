#pragma once
// What watches the record editor besides the mirror of its window: a
// back-end that has more to show of a run implements it (the runner prints
// the fields the run starts with).

class EditorView {
public:
    virtual ~EditorView() = default;
    // A run of the editor has filled its fields and now takes the user's input.
    virtual void EditorFilled() = 0;
};

// The view of the back-end in use, set by the back-end while it exists;
// nullptr when none watches the editor.
void SetEditorView(EditorView* view);
EditorView* CurrentEditorView();
