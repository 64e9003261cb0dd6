// Both windows keep their designed fixed size and nothing in them is cut off
// or covered, in every layout they show. The test runs at the platform's
// scale and, from CTest, again at 150% and 200% (QT_SCALE_FACTOR).

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include "editor/editor_exchange.h"
#include "editor/form2.h"
#include "scanner/scanner.h"
#include "tests/qt/main_window_fixture.h"

namespace {

// Every shown control lies inside its window, shows its whole text, and
// covers no other shown control.
void ExpectTidy(QWidget* window, const char* layout) {
    SCOPED_TRACE(layout);
    const QRect area(QPoint(0, 0), window->size());
    QList<QWidget*> shown;
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && !child->objectName().isEmpty()) shown << child;
    for (QWidget* w : shown) {
        EXPECT_TRUE(area.contains(w->geometry())) << w->objectName().toStdString() << " leaves the window";
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << w->objectName().toStdString();
        }
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype k = i + 1; k < shown.size(); ++k)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[k]->geometry()))
                << shown[i]->objectName().toStdString() << " covers " << shown[k]->objectName().toStdString();
}

// The window is drawn at the screen's full resolution, not scaled up from
// a smaller picture.
void ExpectCrisp(QWidget* window) {
    const qreal ratio = window->windowHandle() ? window->windowHandle()->devicePixelRatio() : 1.0;
    const QImage picture = window->grab().toImage();
    EXPECT_EQ(picture.width(), qRound(window->width() * ratio));
    EXPECT_EQ(picture.height(), qRound(window->height() * ratio));
}

TEST_F(MainWindowTest, LayoutsKeepTheirSizeWithNothingCutOrCovered) {
    session.scanner.portIndex = 1;  // the speed list shows too
    const struct {
        int group, item;
        const char* name;
    } layouts[] = {{0, 0, "checks"}, {1, 1, "record by number"}, {1, 4, "report"}, {2, 0, "conversions"},
                    {2, 5, "comparison with its check box"}};
    for (const auto& l : layouts) {
        Choose("box_up", l.group);
        Choose("box_dw", l.item);
        EXPECT_EQ(Main()->size(), QSize(734, 448));
        EXPECT_EQ(Main()->minimumSize(), Main()->maximumSize());
        ExpectTidy(Main(), l.name);
    }
    // During a run: Abort instead of Execute, the progress bar above the memo.
    Choose("box_up", 0);
    tk::SetVisible(Form1->BitBtn2, false);
    tk::SetVisible(Form1->BitBtn3, true);
    tk::SetVisible(Form1->Progress1, true);
    ExpectTidy(Main(), "running");
    ExpectCrisp(Main());
    tk::SetVisible(Form1->Progress1, false);
}

TEST_F(MainWindowTest, EditorLayoutsKeepTheirSizeWithNothingCutOrCovered) {
    session.scanner.portIndex = 0;
    for (EditorModeValue mode : {EditorModeValue::Add, EditorModeValue::Edit, EditorModeValue::View}) {
        QTimer::singleShot(0, [this, mode] {
            QWidget* editor = backend.WidgetOf(Form2->window);
            EXPECT_EQ(editor->size(), QSize(519, 504));
            EXPECT_EQ(editor->minimumSize(), editor->maximumSize());
            ExpectTidy(editor, mode == EditorModeValue::Add ? "add" : mode == EditorModeValue::Edit ? "edit" : "view");
            ExpectCrisp(editor);
            editor->close();  // ends the run as Cancel or Finish
        });
        RunRecordEditor(EditorExchange{.mode = mode});
    }
}

}  // namespace
