#pragma once
// The printing module (backends/qt/print/print_module.h) loaded and started
// for the life of the object: the offscreen application and the PDF printer
// as the program's printer.

#include <string>

class PrintingModule {
public:
    PrintingModule() = default;
    PrintingModule(const PrintingModule&) = delete;
    PrintingModule& operator=(const PrintingModule&) = delete;
    ~PrintingModule();

    // Loads the module, from its installed place beside the runner's or from
    // the runner's own directory (a build directory), and starts the
    // printing with `programName` (argv[0]). False, with the reason in
    // `error`, when the module cannot be loaded.
    bool Start(char* programName, std::string& error);

private:
    void* printing = nullptr;
    void (*end)(void*) = nullptr;
};
