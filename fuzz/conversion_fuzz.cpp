// The conversions and the report over arbitrary input files, run as the
// main window runs them, in the current directory: the first input byte
// picks the operation, the rest is its input. The split, the report and
// the 'SPR' import read one file; the merge reads five, cut from the rest
// at its first four 0x01 bytes into bd_tovar/num.tov, sh.tov, kod.tov,
// name.tov and opt.tov (a missing part leaves that file empty).
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/form1.h"
#include "app/operations.h"
#include "fuzz_support.h"
#include "toolkit/services.h"

namespace {


// The five partial files of the merge from the input, cut at 0x01 bytes.
bool WritePartialFiles(const uint8_t* data, size_t size) {
    static const char* const names[] = {"bd_tovar/num.tov", "bd_tovar/sh.tov", "bd_tovar/kod.tov",
                                        "bd_tovar/name.tov", "bd_tovar/opt.tov"};
    std::filesystem::create_directories("bd_tovar");
    for (int i = 0; i < 5; ++i) {
        const void* cut = i < 4 && size ? std::memchr(data, 0x01, size) : nullptr;
        const size_t length = cut ? static_cast<size_t>(static_cast<const uint8_t*>(cut) - data) : size;
        if (!WriteWhole(names[i], data, length)) return false;
        data += cut ? length + 1 : length;
        size -= cut ? length + 1 : length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    TestBackend& ui = FuzzBackend();
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    // Every question (overwrite a result, go on) is answered Yes.
    for (int i = 0; i < 4; ++i) ui.answers.push_back(tk::IdYes);
    switch (data[0] % 4) {
        case 0:
            if (!WriteWhole("goods.tov", body, length)) return 0;
            ui.dialogPaths = {"./goods.tov"};
            SplitCommonFile();
            break;
        case 1:
            if (!WritePartialFiles(body, length)) return 0;
            ui.dialogPaths = {"./all.tov"};
            MergePartialFiles();
            break;
        case 2:
            if (!WriteWhole("cat.spr", body, length)) return 0;
            ui.dialogPaths = {"./cat.spr"};
            ImportSprFile();
            break;
        default:
            if (!WriteWhole("goods.tov", body, length)) return 0;
            tk::SetText(Form1->Edit1, "");
            ui.dialogPaths = {"./goods.tov", "./r.txt"};
            WriteTextReport("");
            break;
    }
    return 0;
}
