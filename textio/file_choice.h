#pragma once
// File choice, name checks, the partial-file name rule, opening and creating.
// Paths are Windows-1251, at most 255 characters, in buffers of 256 bytes.

#include <cstdio>

// ---- Shared state ----------------------------------------------------------------
extern std::FILE* CurrentFile;   // the one shared file handle

inline constexpr unsigned PathBufferSize = 256;

// Input dialog with the filter of `ext` (and `ext2` when not empty); 0 chosen
// and accepted (`path` holds it), 7 cancelled or refused (logged).
int ChooseFileName(const char* ext, const char* ext2, char* path);
// ChooseFileName then OpenInputFile; nullptr when no file was obtained.
std::FILE* ChooseAndOpenInput(const char* ext, const char* ext2, char* path);
// Binary reading of a regular file (never waiting to open: a FIFO, a device
// or a directory is refused); on failure NotifyUser "Не могу открыть файл \r(path)".
std::FILE* OpenInputFile(const char* path);
// Binary reading, silently.
std::FILE* TryOpenInput(const char* path);
// NotifyUser "Не могу создать файл \r(path)".
void ReportCannotCreate(const char* path);
// Binary writing in place (create or truncate; never through a link, never a
// FIFO or device: CreateRegularFile); on failure ReportCannotCreate. For the
// trace file only: results are written whole (textio/safe_write.h).
std::FILE* CreateOutputFile(const char* path);
// Closes the file (when not null) and sets it to null. False when closing
// failed (buffered data could not be written).
bool CloseFile(std::FILE*& file);
// Result dialog; 0 chosen (logged), 7 cancelled.
int RunResultDialog(const char* ext, char* path);
// The result file checks and questions; false when refused (told) or
// declined. A link, a directory or a device is refused (AcceptResultTarget);
// an existing file may be overwritten only on Yes. Nothing is created: the
// caller writes the result whole or not at all (BeginOutput).
bool ChooseResultFile(const char* ext, char* path);
// Adding records: the result dialog and the name checks of a common file
// (an extension added on the user's Yes). Nothing is opened or created.
bool ChooseTovName(char* path);
// 0 split, 1 error in the name, 2 no extension. On 0 `pathCopy` is cut
// directly after the separator before the base name (at most 28 characters,
// 29 directly in the root: "C:\" on Windows, "/" elsewhere) and `ext` holds
// the 0 to 3 characters after the point. baseName >= 100 bytes, ext >= 4.
// A name without extension must have from 4 to 28 characters.
int SplitFileName(char* pathCopy, char* baseName, char* ext);
// 0 replaced, 1 failed (text unchanged).
int ReplaceExtension(char* path, const char* newExt);

enum PartialKind : unsigned {
    KindNum = 1, KindKod = 2, KindSh = 4, KindName = 8, KindOpt = 16,
    AllPartialKinds = 31,
};
// True when the base name begins with one of `kinds` (letters without regard
// to case, tested in the order num, kod, sh, name, opt): logs
// "Выбран частный файл KIND.tov. " + ending.
bool PartialFileGuard(const char* baseName, const char* ending, unsigned kinds = AllPartialKinds);

// The first step of an operation on one chosen input file: the input dialog
// and the open. Logs "Отказ от выбора файла" and gives nullptr when no file
// was obtained; otherwise logs `heading` and the path, each as a line of its
// own.
std::FILE* OpenOperationInput(const char* ext, const char* ext2, const char* heading, char* path);
// Splits a copy of the chosen path into base name (>= 100 bytes) and
// extension (>= 4 bytes). False, after logging "Ошибка в имени файла", when
// the name cannot be split.
bool SplitChosenName(const char* path, char* baseName, char* ext);
