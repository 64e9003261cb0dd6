#pragma once
// "5.Контроль перед загрузкой в ЮРМ": every rule of the record check, the
// repeated codes and barcodes and the warnings over a common file in one
// pass, and the verdict whether the file is fit for loading.

#include <cstdio>

#include "checks/preflight_rules.h"
#include "textio/op_result.h"

enum class PreflightEnd {
    Complete,  // read to its end: the tally holds the whole file
    Stopped,   // a line that could not be read or 60000 lines (given to the sink), or an abort (logged)
};

// Reads the open file from where it stands with RecordLoopSteps (processing
// variant: abort, the 60000-line limit, the progress bar), feeding every line
// to `run`, a new one. A line error and the length limit end the run with
// their lines given to `sink` as FindingRule::FileStructure errors; an abort
// is logged as in every loop. The progress lines ("Обработана запись %u") go
// to `progress`, never among the findings; none: dropped. Leaves the file open.
PreflightEnd RunPreflight(std::FILE* file, PreflightRun& run, const FindingSink& sink,
                          const std::function<void(const char* text)>& progress = {});

// The menu operation: the common file chosen as the record operations choose
// it, the findings and the summary logged. OpSucceeded when the file is fit; OpFailed when it
// is not, or when there is no file, a line error or an abort (no summary then).
// Closes the file.
OpResult CheckBeforeLoading();
