#pragma once
// The runner's `compare` command (main/main_compare.cpp); argv[1] is "compare".
int RunCompareCommand(int argc, char** argv);
