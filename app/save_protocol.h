#pragma once
// Saving the memo's lines as a text file.

#include "toolkit/controls.h"

// The memo's lines as they are now, each followed by CR LF, into a text
// file chosen by the result-file rules (the dialog starts in report/). A
// failed write is reported as for any result file, and the file is written
// whole or not at all.
void SaveProtocol(const tk::Control& memo);
