/*
 * Asks isatty about the descriptor under stderr; redirection to a file gives false.
 */
#include "textio/terminal.h"

#include <stdio.h>
#include <unistd.h>

bool StandardErrorIsTerminal() { return isatty(fileno(stderr)) == 1; }
