/*
 * Feeds queued answers to the code under test and records what that code shows, in the order
 * shown. A test fills the queues first, then calls the code, then compares the records; each
 * question takes one answer from the front. The constructor makes the object the current back-end.
 * The destructor sets null rather than the back-end that was current before, so a test that makes
 * a second one must not count on the first afterwards.
 */
#include "tests/test_backend.h"

#include <stdexcept>

#include "textio/cp1251.h"

TestBackend::TestBackend() { tk::SetBackend(this); }
TestBackend::~TestBackend() { tk::SetBackend(nullptr); }

void TestBackend::ShowModalMessage(std::string_view text) { messages.emplace_back(text); }

// The question is recorded before an answer is looked for, so it appears in questions even when
// the queue is empty. The kind and the default button are ignored.
int TestBackend::AskUser(std::string_view text, std::string_view caption, tk::AskKind, tk::AskDefault) {
    questions.push_back(std::string(caption) + "|" + std::string(text));
    if (answers.empty()) return tk::IdCancel;
    int a = answers.front();
    answers.pop_front();
    return a;
}

void TestBackend::PumpEvents() {
    ++pumps;
    if (onPump) onPump();
}
void TestBackend::PaceBegins() { ++paces; }

tk::DialogOutcome TestBackend::RunOpenDialog(tk::DialogKind kind, std::string_view title,
                                             std::string_view initialDir, std::string_view filter, bool,
                                             std::string& path) {
    dialogTitles.emplace_back(title);
    dialogs.push_back(std::string(kind == tk::DialogKind::Input ? "input|" : "result|") +
                      std::string(initialDir) + "|" + std::string(filter));
    // An empty front entry must be popped as well, or it would cancel all later dialogs too. On
    // cancel path keeps what the caller had in it.
    if (dialogPaths.empty() || dialogPaths.front().empty()) {
        if (!dialogPaths.empty()) dialogPaths.pop_front();
        return tk::DialogOutcome::Cancelled;
    }
    path = dialogPaths.front();
    dialogPaths.pop_front();
    return tk::DialogOutcome::Chosen;
}

// Returns the value before the step: the first read gives 0, the next 1.
uint32_t TestBackend::TickCount() { return tick++; }

// Shares the list with the modal messages; the prefix tells them apart.
void TestBackend::ShowException(std::string_view what) {
    messages.push_back("exception: " + std::string(what));
}

void TestBackend::MemoLineAdded(tk::Control&, std::string_view line) { memo.emplace_back(line); }

std::string W(std::string_view utf8) {
    std::string out;
    // Throws rather than hand back an incomplete text, so a literal with no Windows-1251 form
    // stops the test at once.
    if (!Utf8ToCp1251(utf8, out)) throw std::invalid_argument("not Windows-1251 text");
    return out;
}

std::string U(std::string_view cp1251) { return Cp1251ToUtf8(cp1251); }
