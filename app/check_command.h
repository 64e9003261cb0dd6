#pragma once
// `bdtovar-run check [--json] FILE...`: the check before loading into ЮРМ
// of each common file, without a scenario and without a window.

// `argv[1]` is "check". Prints, for each file, its path and the lines of the
// check (UTF-8), or with --json one JSON object a line per finding and one
// summary object per file. Exit status: 0 every file is fit, 1 one is not
// (or its reading ended at a line error), 2 one cannot be read or is not a
// common file, the command line is wrong or the output could not be written
// (said on standard error).
int RunCheckCommand(int argc, char** argv);
