#pragma once
// The file an operation writes: the result file chosen in the result dialog
// with its name checks and questions (a product file never takes a partial
// file's name), and the common file records are added to.

// The result file checks and questions; false when refused (told) or
// declined. A link, a directory or a device is refused (AcceptResultTarget);
// an existing file may be overwritten only on Yes. Nothing is created: the
// caller writes the result whole or not at all (BeginOutput).
bool ChooseResultFile(const char* ext, char* path);
// Adding records: the result dialog and the name checks of a common file
// (an extension added on the user's Yes). Nothing is opened or created.
bool ChooseTovName(char* path);
