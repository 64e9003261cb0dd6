// Viewing and editing a record of an arbitrary common file, as the View and
// Edit buttons run them: the load, the lookup by number, code or barcode
// (with its questions about duplicates), the editor filled from the stored
// fields and, when editing, the typed fields accepted, packed and saved.
// Input: byte 0 picks View or Edit and the key kind, byte 1 the key's
// length (0 to 13 digits, made from the next bytes), the rest is the file.
// The editor is driven from the event pumps: View steps on and finishes,
// Edit saves as shown (a refused save is cancelled at the next run).
#include <cstdio>
#include <cstring>

#include "app/form1.h"
#include "app/operations.h"
#include "editor/editor_exchange.h"
#include "editor/form2.h"
#include "fuzz_support.h"
#include "toolkit/services.h"

namespace {

// The unit tests' back-end, pressing the editor's buttons at its pumps.
struct EditorDriver : TestBackend {
    EditorModeValue mode = EditorModeValue::View;
    unsigned presses = 0;
    void PumpEvents() override {
        TestBackend::PumpEvents();
        if (!Form2 || !Form2->window.visible || Form2->Exchange().result != EditorResultValue::Running) return;
        ++presses;
        if (mode == EditorModeValue::View) {
            tk::UserClick(presses % 4 == 0 ? Form2->BitBtn5 : presses % 3 ? Form2->BitBtn6 : Form2->BitBtn7);
        } else {
            tk::UserClick(presses % 2 ? Form2->BitBtn1 : Form2->BitBtn3);  // Save, then Cancel
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    FuzzBackend();
    static EditorDriver* driver = new EditorDriver();  // installed by its constructor once
    tk::SetBackend(driver);
    driver->answers.clear();
    driver->dialogPaths.clear();
    driver->messages.clear();
    driver->questions.clear();
    driver->dialogs.clear();
    driver->memo.clear();
    driver->presses = 0;

    const KeyKind kinds[] = {KeyKind::Number, KeyKind::Code, KeyKind::Barcode};
    const KeyKind kind = kinds[data[0] % 3];
    const bool edit = data[0] & 4;
    const size_t widths[] = {5, 8, 13};
    size_t keyLength = data[1] % (widths[data[0] % 3] + 1);
    if (keyLength == 0) keyLength = 1;
    if (keyLength > size - 2) return 0;
    char key[LookupKeySize];
    for (size_t i = 0; i < keyLength; ++i) key[i] = static_cast<char>('0' + data[2 + i] % 10);
    key[keyLength] = '\0';

    std::FILE* file = std::fopen("goods.tov", "wb");
    if (!file) return 0;
    const size_t rest = size - 2 - keyLength;
    const bool written = std::fwrite(data + 2 + keyLength, 1, rest, file) == rest;
    if (std::fclose(file) != 0 || !written) return 0;

    // Questions: take the first duplicate / save, then the queue answers Cancel.
    driver->answers = {tk::IdYes, tk::IdYes};
    driver->dialogPaths = {"./goods.tov"};
    driver->mode = edit ? EditorModeValue::Edit : EditorModeValue::View;
    if (edit)
        EditRecords(kind, key);
    else
        ViewRecords(kind, key);
    // The form's memo grows in this target too.
    Form1->Memo1.lines.clear();
    return 0;
}
