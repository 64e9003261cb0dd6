/*
 * Turns a file position or a step count into a bar value, scaled into the part of the bar the
 * current stage holds. Shares are dropped while no bar is set or it is hidden, so an operation has
 * to begin before its progress counts.
 */
#include "operation/read_progress.h"

#include <sys/stat.h>

#include "toolkit/controls.h"

// ---- Shared state ----------------------------------------------------------------
static tk::Control* progressBar = nullptr;
// The part of the bar the stage under way fills.
static int stageFrom = 0, stageTo = 100;

void SetProgressBar(tk::Control* bar) { progressBar = bar; }

void BeginReadProgress() {
    if (!progressBar) return;
    // Shares only ever raise the value, so one left from an earlier operation would hold the bar
    // still.
    tk::SetValue(*progressBar, 0);
    tk::SetVisible(*progressBar, true);
}

ProgressStage::ProgressStage(int from, int to) : previousFrom_(stageFrom), previousTo_(stageTo) {
    stageFrom = from;
    stageTo = to;
}

ProgressStage::~ProgressStage() {
    stageFrom = previousFrom_;
    stageTo = previousTo_;
}

static bool BarShown() { return progressBar && progressBar->visible; }

// `part` of `whole` within the stage's part of the bar, never going back.
static void ShowShare(long long part, long long whole) {
    if (whole <= 0) return;
    // In a stage from 40 to 80, 50 of 200 gives 40 + 50 * 40 / 200 = 50; a bar already at 50
    // stays.
    const long long value = stageFrom + part * (stageTo - stageFrom) / whole;
    if (value > progressBar->value) tk::SetValue(*progressBar, static_cast<int>(value));
}

void ShowReadProgress(std::FILE* file) {
    if (!BarShown() || !file) return;
    struct stat info;
    const long position = std::ftell(file);
    if (position < 0 || fstat(fileno(file), &info) != 0) return;
    ShowShare(position, info.st_size);
}

void ShowStepProgress(uint64_t done, uint64_t total) {
    if (BarShown()) ShowShare(static_cast<long long>(done), static_cast<long long>(total));
}

void EndReadProgress() {
    if (progressBar) tk::SetVisible(*progressBar, false);
}
