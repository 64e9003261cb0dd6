#pragma once
// `bdtovar-run versions FILE.tov`: the versions in the file's history, one
// a line, newest first, tab-separated: the version's id, its date and time
// "DD.MM.YYYY HH:MM:SS", its number of records and "готов" when it was
// marked ready for loading; exit status 0 (no history: no lines).
// `bdtovar-run restore FILE.tov ID`: puts the version back in place of the
// file (productdb/version_restore.h); exit status 0 done, 2 failed.

bool IsHistoryCommand(int argc, char** argv);
int RunHistoryCommand(int argc, char** argv);
