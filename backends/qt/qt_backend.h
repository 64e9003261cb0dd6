#pragma once
// The Qt Widgets back-end of the toolkit layer. It mirrors the program's
// windows and controls (tk::Window, tk::Control) as widgets, keeps them in
// step with the model, and forwards user input to the tk::User* calls.
// It is the product table window's view too (table/table_view.h) while it
// exists. Create it after the QApplication; one instance for the program's run.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <unordered_map>

#include "backends/qt/print/owner_window.h"
#include "table/table_view.h"
#include "toolkit/services.h"

class QWidget;

namespace tkqt {

using tkprint::OwnerWindow;

class QtBackend : public tk::Backend, public TableView {
public:
    QtBackend();
    ~QtBackend() override;

    void ShowModalMessage(std::string_view text) override;
    int AskUser(std::string_view text, std::string_view caption, tk::AskKind kind,
                tk::AskDefault preset) override;
    void PumpEvents() override;
    tk::DialogOutcome RunOpenDialog(tk::DialogKind kind, std::string_view title,
                                    std::string_view initialDir, std::string_view filter,
                                    bool fileMustExist, std::string& path) override;
    bool RunColumnDialog(tk::ColumnDialog& dialog) override;
    tk::ListAnswer RunListDialog(const tk::ListDialog& dialog) override;
    uint32_t TickCount() override;
    void ShowException(std::string_view what) override;
    void ControlChanged(tk::Control& c) override;
    void MemoLineAdded(tk::Control& memo, std::string_view line) override;
    void WindowShown(tk::Window& w, bool visible) override;
    void FocusControl(tk::Control& c) override;
    void WaitForEvents(uint32_t ms) override;
    void SetApplicationTitle(std::string_view title) override;
    void CloseMainWindow() override;
    void OpenTable(TForm3& form) override;
    void CloseTable() override;
    void TableChanged(const TableChange& change) override;
    void TableUpdated() override;

    // The widget that mirrors a window or a control; nullptr until the
    // window is first shown.
    QWidget* WidgetOf(const tk::Window& w) const;
    QWidget* WidgetOf(const tk::Control& c) const;
    const QString& ApplicationTitle() const { return appTitle_; }
    // The product table window while it shows, else nullptr.
    class Form3Window* TableWindow() const { return tableWindow_; }
    // Shows at once the memo lines still waiting (see MemoLineAdded).
    void FlushMemos();

private:
    struct Mirror {
        QWidget* widget = nullptr;
        size_t memoLines = 0;  // memo lines the widget shows
        QStringList pending;   // memo lines added but not shown yet
    };
    QWidget* CreateWindowWidget(tk::Window& w);
    QWidget* CreateControlWidget(tk::Control& c, QWidget* parent);
    void Sync(const tk::Control& c, Mirror& m);

    std::unordered_map<const tk::Window*, std::unique_ptr<QWidget>> windows_;
    std::unordered_map<const tk::Control*, Mirror> controls_;
    QString appTitle_;
    QTimer memoTimer_;          // shows the waiting memo lines
    QTimer wakeTimer_;          // ends a wait for events (WaitForEvents)
    QElapsedTimer sinceFlush_;  // since memo lines were last shown
    class Form3Window* tableWindow_ = nullptr;  // owned while it shows
};

}  // namespace tkqt
