#pragma once
// The file an operation writes: the result file chosen in the result dialog
// with its name checks and questions (a product file never takes a partial
// file's name), and the common file records are added to.

#include <cstdio>
#include <initializer_list>

// The result file checks and questions, then CreateOutputFile; nullptr when
// refused (logged) or declined. An existing file is overwritten only on Yes.
// A name that is one of the operation's `inputs` is refused.
std::FILE* ChooseResultFile(const char* ext, char* path,
                            std::initializer_list<const char*> inputs = {});
// The same checks and questions without creating the file: true when `path`
// may be written (for a result written under a temporary name first).
bool ChooseResultPath(const char* ext, char* path, std::initializer_list<const char*> inputs = {});
// True, after logging the refusal, when `path` names one of the operation's
// inputs (also through a link): writing it would destroy what is read.
bool ResultIsAnInput(const char* path, std::initializer_list<const char*> inputs);
// Adding records: the existing common file opened for reading
// (*existed = true) or a new empty one opened for writing.
std::FILE* ChooseTovTarget(char* path, bool* existed);
