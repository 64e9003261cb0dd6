#include "main/printing_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "backends/qt/print/print_module.h"

namespace {

// Where the module is looked for: the installed place (BDTOVAR_PRINT_MODULE_DIR,
// relative to the runner's directory), then the runner's own directory.
void* OpenModule(std::string& error) {
    std::error_code failure;
    const std::filesystem::path runner = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure) {
        error = "cannot find the runner's own directory: " + failure.message();
        return nullptr;
    }
    const std::filesystem::path directory = runner.parent_path();
    error = "cannot load the printing module:";
    for (const std::filesystem::path& place : {directory / BDTOVAR_PRINT_MODULE_DIR, directory}) {
        const std::filesystem::path file = place / tkprint::PrintModuleFile;
        if (!std::filesystem::exists(file, failure)) continue;
        // The module takes the program's own functions from the runner, so
        // its symbols are resolved now, not at a first call.
        if (void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        error += std::string(" ") + dlerror();
        return nullptr;
    }
    error += " no " + std::string(tkprint::PrintModuleFile) + " in " + (directory / BDTOVAR_PRINT_MODULE_DIR).string() +
             " or " + directory.string();
    return nullptr;
}

}  // namespace

bool PrintingModule::Start(char* programName, std::string& error) {
    void* module = OpenModule(error);
    if (!module) return false;
    const auto start = reinterpret_cast<tkprint::StartPrinting>(dlsym(module, tkprint::StartPrintingEntry));
    end = reinterpret_cast<tkprint::EndPrinting>(dlsym(module, tkprint::EndPrintingEntry));
    if (!start || !end) {
        error = "the printing module lacks its entry points";
        end = nullptr;
        return false;
    }
    printing = start(programName);
    return true;
}

// The module stays loaded: Qt's libraries it brought in are not made to
// unload while the process ends.
PrintingModule::~PrintingModule() {
    if (end) end(printing);
}
