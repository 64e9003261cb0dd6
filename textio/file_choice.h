#pragma once
// File choice, name checks, opening and creating.
// Paths are Windows-1251, at most 255 characters, in buffers of 256 bytes.

#include <cstdio>
#include <string>

#include "textio/file_handle.h"
#include "textio/op_result.h"
#include "toolkit/services.h"

inline constexpr unsigned PathBufferSize = 256;

// The answer of a file dialog and the checks of the chosen name.
enum ChoiceResult : int { FileChosen = 0, ChoiceDeclined = 7 };
// The three ways SplitFileName ends.
enum NameSplitResult : int { NameSplit = 0, NameFaulty = 1, NameLacksExtension = 2 };
enum ReplaceResult : int { ExtensionReplaced = 0, ExtensionKept = 1 };

// How an input dialog asks: its title (empty: the dialog's "Открыть"), and
// whether it takes only an existing file (else the program sees a missing
// name and says what it does about it).
struct InputChoice {
    const char* title = "";
    bool mustExist = true;
};
// The title of the dialog that chooses a product file to write.
inline constexpr char ResultFileTitle[] = "Результирующий файл";

// Input dialog with the filter of `ext` (and `ext2` when not empty);
// FileChosen and accepted (`path` holds it), ChoiceDeclined when cancelled or
// refused (logged).
ChoiceResult ChooseFileName(const char* ext, const char* ext2, char* path, const InputChoice& how = {});
// ChooseFileName then OpenInputFile; nullptr when no file was obtained.
std::FILE* ChooseAndOpenInput(const char* ext, const char* ext2, char* path, const InputChoice& how = {});
// Binary reading of a regular file (never waiting to open: a FIFO, a device
// or a directory is refused); on failure NotifyUser "Не могу открыть файл \r(path)".
std::FILE* OpenInputFile(const char* path);
// The file's name after its directories.
const char* FileNameOf(const char* path);
// Binary reading, silently.
std::FILE* TryOpenInput(const char* path);
// NotifyUser "Не могу создать файл \r(path)", or "Файл %s доступен только
// для чтения" when that is why.
void ReportCannotCreate(const char* path);
// Binary writing in place (create or truncate; never through a link, never a
// FIFO or device: CreateRegularFile); on failure ReportCannotCreate. For the
// trace file only: results are written whole (textio/safe_write.h).
std::FILE* CreateOutputFile(const char* path);
// Runs a file dialog titled `title` starting in the work directory's
// `subdir` with `filter` ("*.ext|*.ext" entries); FileChosen with the chosen
// path copied to `path`, ChoiceDeclined when cancelled or when the name
// cannot be used (a name Windows-1251 cannot hold, or one longer than 255
// characters; logged).
ChoiceResult RunFileDialog(tk::DialogKind kind, const char* title, const char* subdir,
                           const std::string& filter, bool fileMustExist, char* path);
// Result (save) dialog titled for what is written; FileChosen (logged) or
// ChoiceDeclined.
ChoiceResult RunResultDialog(const char* ext, char* path, const char* title = ResultFileTitle);
// NameSplit, NameFaulty (an error in the name) or NameLacksExtension. On
// NameSplit `pathCopy` is cut
// directly after the separator before the base name (at most 28 characters,
// 29 directly in the root: "C:\" on Windows, "/" elsewhere) and `ext` holds
// the 0 to 3 characters after the point. baseName >= 100 bytes, ext >= 4.
// A name without extension must have from 4 to 28 characters.
NameSplitResult SplitFileName(char* pathCopy, char* baseName, char* ext);
// ExtensionReplaced, or ExtensionKept when that failed (text unchanged).
ReplaceResult ReplaceExtension(char* path, const char* newExt);

// The first step of an operation on one chosen input file: the input dialog
// and the open. Logs "Отказ от выбора файла" and gives nullptr when no file
// was obtained; otherwise logs `heading` and the path, each as a line of its
// own.
std::FILE* OpenOperationInput(const char* ext, const char* ext2, const char* heading, char* path,
                              const InputChoice& how = {});
// OpenOperationInput, then `work(file, path)` on the file obtained, which is
// closed after it. OpFailed when no file was obtained, else what `work`
// gives.
template <typename Work>
OpResult RunOnChosenInput(const char* ext, const char* ext2, const char* heading, Work work) {
    char path[PathBufferSize];
    const FileHandle file(OpenOperationInput(ext, ext2, heading, path));
    if (!file) return OpFailed;
    return work(file.get(), static_cast<const char*>(path));
}
// Splits a copy of the chosen path into base name (>= 100 bytes) and
// extension (>= 4 bytes). False, after logging "Ошибка в имени файла", when
// the name cannot be split.
bool SplitChosenName(const char* path, char* baseName, char* ext);
