#pragma once
// The runner's `compare` command (app/main_compare.cpp); argv[1] is "compare".
int RunCompareCommand(int argc, char** argv);
