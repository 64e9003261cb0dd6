// The record editor from the keyboard: Escape cancels (finishes a view), the
// page keys step through the records where the mode shows those buttons,
// Enter presses the focused button, and the name field ends at its last
// character, so that End and typing add to it.

#include <QApplication>

#include "tests/qt/editor_window_fixture.h"

namespace {

TEST_F(EditorWindowTest, EscapeAndThePageKeysActAsTheButtonsTheModeShows) {
    struct Case {
        int mode;
        int key;
        const char* focus;  // the widget with the focus
        int result;         // Running: the key does nothing
    };
    const Case cases[] = {
        {Edit, Qt::Key_Escape, "Edit2", Cancelled},
        {Add, Qt::Key_Escape, "Edit1", Cancelled},
        {View, Qt::Key_Escape, "BitBtn6", Finished},
        {View, Qt::Key_PageDown, "Edit3", NextRecord},
        {View, Qt::Key_PageUp, "BitBtn6", PreviousRecord},
        {Edit, Qt::Key_PageUp, "Edit1", Running},  // Edit shows neither Prev nor Next
        {Edit, Qt::Key_PageDown, "Edit1", Running},
        {View, Qt::Key_Return, "BitBtn7", PreviousRecord},  // Enter: the focused button
        {View, Qt::Key_Return, "BitBtn5", Finished},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " key " << c.key << " in " << c.focus);
        int afterKey = -1;
        RunEditor(c.mode, [&] {
            QWidget* focus = In<QWidget>(c.focus);
            focus->setFocus();
            PressKey(focus, c.key);
            afterKey = EditorResult;
            if (EditorResult == Running) Button(c.mode == View ? "BitBtn5" : "BitBtn3")->click();
        });
        EXPECT_EQ(afterKey, c.result);
    }
}

TEST_F(EditorWindowTest, TheNameShowsWithoutItsPaddingSoEndAndTypingAddToIt) {
    RunEditor(Edit, [&] {
        QLineEdit* name = Entry("Edit1");
        EXPECT_EQ(name->text(), QStringLiteral("Хлеб"));
        name->setFocus();
        PressKey(name, Qt::Key_End);
        TypeText(name, QStringLiteral(" ржаной"));
        Button("BitBtn1")->click();
    });
    EXPECT_EQ(EditorResult, Saved);
    EXPECT_EQ(std::string(RecordFields.name), W("Хлеб ржаной") + std::string(29, ' '));
}

}  // namespace
