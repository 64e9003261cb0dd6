#pragma once
// The scripted toolkit back-end: no display. It prints what a person would
// see (UTF-8 lines on standard output), answers dialogs and questions from
// the scenario and delivers the user's actions at the event pumps, by the
// rules of the scenario runner's interface. Its millisecond counter is
// virtual: every read advances it by one, so pacing costs no real time.

#include <cstdint>
#include <map>
#include <string>

#include "backends/scripted/scenario.h"
#include "editor/editor_view.h"
#include "table/table_view.h"
#include "toolkit/services.h"

// It is the record editor's and the product table window's view too
// (editor/editor_view.h, table/table_view.h) while it exists.
class ScriptedBackend : public tk::Backend, public EditorView, public TableView {
public:
    explicit ScriptedBackend(scenario::Scenario script);
    ~ScriptedBackend() override;

    // Marks the start-up as done: from now on pumps deliver actions.
    void ProgramStarted() { started = true; }
    // The main event loop at rest: delivers actions one after the other until
    // the main window has closed; at the end of the scenario presses Exit.
    void RunMainLoop();
    // Starts the virtual counter at `tick` (to show the wrap-around).
    void SetTickCount(uint32_t tick) { this->tick = tick; }
    bool MainWindowClosed() const { return closed; }

    void ShowModalMessage(std::string_view text) override;
    int AskUser(std::string_view text, std::string_view caption, tk::AskKind kind,
                tk::AskDefault preset) override;
    void PumpEvents() override;
    void PaceBegins() override;
    tk::DialogOutcome RunOpenDialog(tk::DialogKind kind, std::string_view title,
                                    std::string_view initialDir, std::string_view filter,
                                    bool fileMustExist, std::string& path) override;
    bool RunColumnDialog(tk::ColumnDialog& dialog) override;
    tk::ListAnswer RunListDialog(const tk::ListDialog& dialog) override;
    uint32_t TickCount() override { return tick++; }
    void ShowException(std::string_view what) override;
    void ControlChanged(tk::Control& c) override;
    void MemoLineAdded(tk::Control& memo, std::string_view line) override;
    void WindowShown(tk::Window& w, bool visible) override;
    void EditorFilled(tk::Window& window, const EditorExchange& run) override;
    void OpenTable(TForm3& form) override;
    void CloseTable() override;
    void SetApplicationTitle(std::string_view) override {}
    void CloseMainWindow() override;

private:
    const scenario::Action* Peek() const;
    const scenario::Action& Take();
    // Delivers the next action, or the closing of the program at the end of
    // the scenario, when this pump is a moment for it.
    void DeliverAtPump(bool firstOfPace);
    void EditorPump();
    void TablePump();
    // Delivers a main-window action or an idle.
    void DeliverMain(const scenario::Action& a);
    void StartIdle(const scenario::Action& a);
    void PressExit();

    scenario::Scenario script;
    size_t next = 0;                // index of the next action
    uint32_t tick = 0;              // virtual millisecond counter
    bool started = false;           // start-up is over
    bool closed = false;            // CloseMainWindow was called
    bool exitPressed = false;       // the end of the scenario pressed Exit
    bool editorRunEnding = false;   // a press ended the editor's run; wait for its next show
    bool paceFresh = false;         // no pump yet in the current PaceAndPump call
    uint32_t idleCalls = 0;         // PaceAndPump calls still to pass
    bool idlePassing = false;       // the current call passes without deliveries
    tk::Window* editorWindow = nullptr;       // the record editor's window while it shows
    const EditorExchange* editorRun = nullptr;  // and the exchange of its run
    TForm3* table = nullptr;        // the product table window's state while it shows
    bool tableBusy = false;         // one of its commands runs
    struct MemoLook {
        bool visible = true;
        bool enabled = true;
    };
    std::map<const tk::Control*, MemoLook> memoLooks;  // as each memo was seen last
};
