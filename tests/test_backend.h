#pragma once
// A back-end for unit tests: the headless back-end with answers from
// queues, a virtual millisecond counter that advances by one at every read
// (and that a test may set), and a record of what the program showed. Texts
// in and out are Windows-1251.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "operation/log.h"
#include "toolkit/headless_backend.h"

struct TestBackend : tk::HeadlessBackend {
    TestBackend();   // installs itself as the current back-end
    ~TestBackend() override;

    // Answers, consumed in order; an empty queue answers cancel.
    std::deque<int> answers;                 // tk::IdYes / IdNo / IdCancel
    std::deque<std::string> dialogPaths;     // "" cancels the dialog
    // What happened.
    std::vector<std::string> messages;       // modal messages
    std::vector<std::string> questions;      // "caption|text"
    std::vector<std::string> dialogs;        // "input|dir|filter" or "result|dir|filter"
    std::vector<std::string> dialogTitles;   // each dialog's title, in the same order
    std::vector<std::string> memo;           // every memo line added (also without a Form1)
    // Runs at every event pump, the way the window's handlers run inside an
    // operation's or the polling's pumping; may be empty.
    std::function<void()> onPump;
    uint32_t tick = 0;
    unsigned pumps = 0;
    unsigned paces = 0;

    void ShowModalMessage(std::string_view text) override;
    int AskUser(std::string_view text, std::string_view caption, tk::AskKind kind,
                tk::AskDefault) override;
    void PumpEvents() override;
    void PaceBegins() override;
    tk::DialogOutcome RunOpenDialog(tk::DialogKind kind, std::string_view title,
                                    std::string_view initialDir, std::string_view filter,
                                    bool fileMustExist, std::string& path) override;
    uint32_t TickCount() override;
    void ShowException(std::string_view what) override;
    void MemoLineAdded(tk::Control&, std::string_view line) override;
};

// UTF-8 test text to the program's Windows-1251.
std::string W(std::string_view utf8);
// Windows-1251 to UTF-8, for readable failure output.
std::string U(std::string_view cp1251);

// A log of the test's own (its abort flag, no trace file), in force for the
// test's lifetime as a session's is while its main window lives.
struct TestOperationLog : OperationLog {
    TestOperationLog() { UseOperationLog(this); }
    ~TestOperationLog() { UseOperationLog(nullptr); }
};
