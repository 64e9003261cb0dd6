// The list dialog on Qt: a table of the rows, whole rows selected one at a
// time, and the buttons along the foot. Escape and a window close press the
// last button; a button that needs a row is disabled while none is selected.

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "backends/qt/qt_backend.h"
#include "backends/qt/qt_text.h"

namespace tkqt {

namespace {

QTreeWidget* RowsView(const tk::ListDialog& dialog, QWidget* parent) {
    auto* rows = new QTreeWidget(parent);
    rows->setObjectName(QStringLiteral("rows"));
    rows->setRootIsDecorated(false);
    rows->setUniformRowHeights(true);
    rows->setSelectionMode(QAbstractItemView::SingleSelection);
    rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows->setAllColumnsShowFocus(true);
    QStringList headings;
    for (const std::string& heading : dialog.headings) headings << ToQt(heading);
    rows->setHeaderLabels(headings);
    for (const std::vector<std::string>& row : dialog.rows) {
        QStringList cells;
        for (const std::string& cell : row) cells << ToQt(cell);
        rows->addTopLevelItem(new QTreeWidgetItem(cells));
    }
    rows->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    rows->header()->setStretchLastSection(true);
    if (QTreeWidgetItem* first = rows->topLevelItem(dialog.selected)) rows->setCurrentItem(first);
    return rows;
}

}  // namespace

tk::ListAnswer QtBackend::RunListDialog(const tk::ListDialog& dialog) {
    FlushMemos();  // the log so far shows behind the modal window
    QDialog box(OwnerWindow());
    box.setObjectName(QStringLiteral("ListDialog"));
    box.setWindowTitle(ToQt(dialog.caption));
    auto* layout = new QVBoxLayout(&box);
    QTreeWidget* rows = RowsView(dialog, &box);
    layout->addWidget(rows);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    layout->addLayout(foot);

    const int closing = static_cast<int>(dialog.buttons.size()) - 1;
    int pressed = closing;
    std::vector<QPushButton*> needing;
    for (int i = 0; i <= closing; ++i) {
        const tk::ListButton& button = dialog.buttons[static_cast<size_t>(i)];
        auto* push = new QPushButton(ToQt(button.text), &box);
        push->setObjectName(QString::fromLatin1(button.name));
        push->setAutoDefault(false);
        foot->addWidget(push);
        if (button.needsRow) needing.push_back(push);
        QObject::connect(push, &QPushButton::clicked, &box, [&box, &pressed, i] {
            pressed = i;
            box.done(QDialog::Accepted);
        });
    }
    const auto follow = [rows, &needing] {
        for (QPushButton* push : needing) push->setEnabled(rows->currentItem() != nullptr);
    };
    QObject::connect(rows, &QTreeWidget::currentItemChanged, &box, follow);
    follow();
    box.resize(box.sizeHint().expandedTo(QSize(640, 360)));
    // Escape and a window close reject the dialog: the last button.
    if (box.exec() != QDialog::Accepted) pressed = closing;
    QTreeWidgetItem* current = rows->currentItem();
    return {pressed, current ? rows->indexOfTopLevelItem(current) : -1};
}

}  // namespace tkqt
