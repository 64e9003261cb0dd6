// The file checks over arbitrary file contents: the structure and data
// check of each of the seven file kinds, and the duplicate code and barcode
// checks of a common file. The first input byte picks the file name (and so
// its kind) and the check; the rest is the file, chosen in the dialog.
#include <cstdio>

#include "app/operations.h"
#include "fuzz_support.h"

namespace {

const char* const fileNames[] = {"./goods.tov", "./num.tov", "./kod.tov", "./sh.tov",
                                 "./name.tov",  "./opt.tov", "./cat.spr"};
constexpr size_t kinds = sizeof fileNames / sizeof fileNames[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    TestBackend& ui = FuzzBackend();
    const unsigned choice = data[0] % (kinds + 2);
    const char* path = fileNames[choice < kinds ? choice : 0];
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return 0;
    const bool written = std::fwrite(data + 1, 1, size - 1, file) == size - 1;
    if (std::fclose(file) != 0 || !written) return 0;

    ui.dialogPaths.push_back(path);
    if (choice < kinds)
        CheckFileStructure();
    else if (choice == kinds)
        CheckDuplicateCodes();
    else
        CheckDuplicateBarcodes();
    return 0;
}
