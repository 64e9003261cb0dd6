#pragma once
// File choice, name checks, the partial-file name rule, opening and creating.
// Paths are Windows-1251, at most 255 characters, in buffers of 256 bytes.

#include <cstdio>
#include <initializer_list>

// ---- Shared state ----------------------------------------------------------------
extern std::FILE* CurrentFile;   // the one shared file handle

inline constexpr unsigned PathBufferSize = 256;

// Input dialog with the filter of `ext` (and `ext2` when not empty); 0 chosen
// and accepted (`path` holds it), 7 cancelled or refused (logged).
int ChooseFileName(const char* ext, const char* ext2, char* path);
// ChooseFileName then OpenInputFile; nullptr when no file was obtained.
std::FILE* ChooseAndOpenInput(const char* ext, const char* ext2, char* path);
// Binary reading; on failure NotifyUser "Не могу открыть файл \r(path)".
std::FILE* OpenInputFile(const char* path);
// Binary reading, silently.
std::FILE* TryOpenInput(const char* path);
// Binary writing (create or truncate); on failure NotifyUser "Не могу создать файл \r(path)".
std::FILE* CreateOutputFile(const char* path);
// Closes the file (when not null) and sets it to null. False when closing
// failed (buffered data could not be written).
bool CloseFile(std::FILE*& file);
// Result dialog; 0 chosen (logged), 7 cancelled.
int RunResultDialog(const char* ext, char* path);
// The result file checks and questions, then CreateOutputFile; nullptr when
// refused (logged) or declined. An existing file is overwritten only on Yes.
// A name that is one of the operation's `inputs` is refused.
std::FILE* ChooseResultFile(const char* ext, char* path,
                            std::initializer_list<const char*> inputs = {});
// True, after logging the refusal, when `path` names one of the operation's
// inputs (also through a link): writing it would destroy what is read.
bool ResultIsAnInput(const char* path, std::initializer_list<const char*> inputs);
// The same checks and questions without creating the file: true when `path`
// may be written (for a result written under a temporary name first).
bool ChooseResultPath(const char* ext, char* path, std::initializer_list<const char*> inputs = {});
// Adding records: the existing common file opened for reading
// (*existed = true) or a new empty one opened for writing.
std::FILE* ChooseTovTarget(char* path, bool* existed);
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
