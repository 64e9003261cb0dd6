// The bd.cfg reader, ApplyScannerConfig, over arbitrary file contents and
// port lists. The first input byte gives how many ports the list shows
// (after "Нет"), the next bytes their port numbers; the rest is bd.cfg.
#include <cstring>

#include "app/form1.h"
#include "app/startup.h"
#include "fuzz_support.h"
#include "scanner/scanner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    FuzzBackend();
    // The seam's ports never open, so the start-up's probe listed none.
    TForm1* form = Form1;
    ScannerSettings& scanner = form->session.scanner;
    const size_t listed = data[0] % 17 < size - 1 ? data[0] % 17 : size - 1;
    tk::ClearItems(form->com);
    tk::AddItem(form->com, "None");
    std::memset(scanner.portNumbers, 0, sizeof scanner.portNumbers);
    for (size_t i = 1; i <= listed; ++i) {
        scanner.portNumbers[i] = data[i] % 17;
        tk::AddItem(form->com, "Com");
    }
    ApplyScannerConfig(scanner, form->com, form->speed, data + 1 + listed, size - 1 - listed);

    // The defaults name the first listed port even when only "Нет" is
    // listed; what must hold is that the index stays inside the port numbers.
    FUZZ_EXPECT(scanner.portIndex >= 0 && scanner.portIndex <= 16);
    FUZZ_EXPECT(form->com.itemIndex >= -1 &&
                form->com.itemIndex < static_cast<int>(form->com.items.size()));
    bool knownSpeed = false;
    for (uint32_t speed : ScannerSpeeds) knownSpeed |= speed == scanner.baud;
    FUZZ_EXPECT(knownSpeed);
    FUZZ_EXPECT(form->speed.itemIndex >= -1 &&
                form->speed.itemIndex < static_cast<int>(form->speed.items.size()));
    return 0;
}
