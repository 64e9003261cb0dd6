#pragma once
// What watches the record editor besides the mirror of its window: a
// back-end that has more to show of a run implements it (the runner prints
// the fields the run starts with).

struct EditorExchange;
namespace tk {
struct Window;
}

class EditorView {
public:
    virtual ~EditorView() = default;
    // A run of the editor has filled its fields and now takes the user's
    // input. `window` is the editor's window and `run` the exchange under way
    // (its result is set when a button ends the run); both stay valid until
    // the window hides.
    virtual void EditorFilled(tk::Window& window, const EditorExchange& run) = 0;
};

// The view of the back-end in use, set by the back-end while it exists;
// nullptr when none watches the editor.
void SetEditorView(EditorView* view);
EditorView* CurrentEditorView();
