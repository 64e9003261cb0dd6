#include "textio/file_handle.h"

bool CloseFile(std::FILE*& file) {
    if (!file) return true;
    const int result = std::fclose(file);
    file = nullptr;
    return result == 0;
}
