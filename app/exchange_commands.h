#pragma once
// The spreadsheet exchange from the command line of bdtovar-run:
//
//   bdtovar-run export FILE.tov OUT.csv|OUT.xlsx
//   bdtovar-run import [--update] IN.csv|IN.xlsx OUT.tov
//
// The memo lines of the run go to standard output in UTF-8, as in a
// scenario. Exit status 0 done, 1 done with refused rows, 2 failed.

// True when argv[1] names one of these commands.
bool IsExchangeCommand(int argc, char** argv);
// Runs the command on the current toolkit back-end; gives the exit status.
int RunExchangeCommand(int argc, char** argv);
