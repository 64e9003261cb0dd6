#include "operation/read_progress.h"

#include <sys/stat.h>

#include "toolkit/controls.h"

// ---- Shared state ----------------------------------------------------------------
static tk::Control* progressBar = nullptr;

void SetProgressBar(tk::Control* bar) { progressBar = bar; }

void BeginReadProgress() {
    if (!progressBar) return;
    tk::SetValue(*progressBar, 0);
    tk::SetVisible(*progressBar, true);
}

void ShowReadProgress(std::FILE* file) {
    if (!progressBar || !progressBar->visible || !file) return;
    struct stat info;
    const long position = std::ftell(file);
    if (position < 0 || fstat(fileno(file), &info) != 0 || info.st_size <= 0) return;
    const long long share = static_cast<long long>(position) * 100 / info.st_size;
    if (share > progressBar->value) tk::SetValue(*progressBar, static_cast<int>(share));
}

void EndReadProgress() {
    if (progressBar) tk::SetVisible(*progressBar, false);
}
