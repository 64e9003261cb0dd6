// The record editor from the keyboard: Escape cancels (finishes a view), the
// page keys step through the records where the mode shows those buttons,
// Enter presses the focused button, and the name field ends at its last
// character, so that End and typing add to it.

#include <QApplication>

#include "tests/qt/editor_window_fixture.h"

namespace {

TEST_F(EditorWindowTest, EscapeAndThePageKeysActAsTheButtonsTheModeShows) {
    struct Case {
        EditorModeValue mode;
        int key;
        const char* focus;  // the widget with the focus
        EditorResultValue result;  // Running: the key does nothing
    };
    const Case cases[] = {
        {EditorModeValue::Edit, Qt::Key_Escape, "Edit2", EditorResultValue::Cancelled},
        {EditorModeValue::Add, Qt::Key_Escape, "Edit1", EditorResultValue::Cancelled},
        {EditorModeValue::View, Qt::Key_Escape, "BitBtn6", EditorResultValue::Finished},
        {EditorModeValue::View, Qt::Key_PageDown, "Edit3", EditorResultValue::NextRecord},
        {EditorModeValue::View, Qt::Key_PageUp, "BitBtn6", EditorResultValue::PreviousRecord},
        {EditorModeValue::Edit, Qt::Key_PageUp, "Edit1", EditorResultValue::Running},  // Edit shows neither Prev nor Next
        {EditorModeValue::Edit, Qt::Key_PageDown, "Edit1", EditorResultValue::Running},
        {EditorModeValue::View, Qt::Key_Return, "BitBtn7", EditorResultValue::PreviousRecord},  // Enter: the focused button
        {EditorModeValue::View, Qt::Key_Return, "BitBtn5", EditorResultValue::Finished},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " key " << c.key << " in " << c.focus);
        EditorResultValue afterKey{-1};
        RunEditor(c.mode, [&] {
            QWidget* focus = In<QWidget>(c.focus);
            focus->setFocus();
            PressKey(focus, c.key);
            afterKey = RunResult();
            if (afterKey == EditorResultValue::Running) Button(c.mode == EditorModeValue::View ? "BitBtn5" : "BitBtn3")->click();
        });
        EXPECT_EQ(afterKey, c.result);
    }
}

TEST_F(EditorWindowTest, TheNameShowsWithoutItsPaddingSoEndAndTypingAddToIt) {
    RunEditor(EditorModeValue::Edit, [&] {
        QLineEdit* name = Entry("Edit1");
        EXPECT_EQ(name->text(), QStringLiteral("Хлеб"));
        name->setFocus();
        PressKey(name, Qt::Key_End);
        TypeText(name, QStringLiteral(" ржаной"));
        Button("BitBtn1")->click();
    });
    EXPECT_EQ(exchange.result, EditorResultValue::Saved);
    EXPECT_EQ(std::string(exchange.fields.name), W("Хлеб ржаной") + std::string(29, ' '));
}

}  // namespace
