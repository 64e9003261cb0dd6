#pragma once
// Whether a person watches the program's output on a terminal.

// Whether standard error is a terminal.
bool StandardErrorIsTerminal();
