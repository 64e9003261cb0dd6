#pragma once
// The main window's progress bar: the share of the input file read so far,
// shown while an operation runs. The file loops feed it at their pacing
// points, so it costs no extra work per line.

#include <cstdint>
#include <cstdio>

namespace tk { struct Control; }

// The bar the shares go to (the main window's, set at its creation and
// cleared at its release); none: the shares go nowhere.
void SetProgressBar(tk::Control* bar);

// An operation begins: the bar shows 0.
void BeginReadProgress();
// The bar shows how much of `file` has been read (its position against its
// size). The value never goes back within one operation, so a second pass
// over the same file does not restart it.
void ShowReadProgress(std::FILE* file);
// The bar shows `done` of `total` steps of work that reads no file (the
// comparison's walk over its two loaded tables), by the same rule.
void ShowStepProgress(uint64_t done, uint64_t total);
// The operation has ended: the bar hides.
void EndReadProgress();

// One stage of an operation of several (the comparison's two loads and its
// walk): while it lives, the shares shown fill the bar from `from` to `to`
// percent instead of the whole bar. Later stages take later parts, so the
// bar still never goes back.
class ProgressStage {
public:
    ProgressStage(int from, int to);
    ~ProgressStage();
    ProgressStage(const ProgressStage&) = delete;
    ProgressStage& operator=(const ProgressStage&) = delete;

private:
    int previousFrom_, previousTo_;
};

// Shows the bar for the lifetime of the guard.
struct ReadProgressGuard {
    ReadProgressGuard() { BeginReadProgress(); }
    ~ReadProgressGuard() { EndReadProgress(); }
    ReadProgressGuard(const ReadProgressGuard&) = delete;
    ReadProgressGuard& operator=(const ReadProgressGuard&) = delete;
};
