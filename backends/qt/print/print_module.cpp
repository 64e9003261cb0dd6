// The entry points of the printing module (backends/qt/print/print_module.h).
#include "backends/qt/print/print_module.h"

#include "backends/qt/print/offscreen_printing.h"

extern "C" {

__attribute__((visibility("default"))) void* bdtovar_start_printing(char* programName) {
    return new tkprint::OffscreenPrinting(programName);
}

__attribute__((visibility("default"))) void bdtovar_end_printing(void* printing) {
    delete static_cast<tkprint::OffscreenPrinting*>(printing);
}

}  // extern "C"

// The entry points have the types the runner calls them by.
[[maybe_unused]] static constexpr tkprint::StartPrinting startType = bdtovar_start_printing;
[[maybe_unused]] static constexpr tkprint::EndPrinting endType = bdtovar_end_printing;
