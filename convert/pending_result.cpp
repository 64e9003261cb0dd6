/*
 * Writes a result under a temporary name and renames it into place on Commit. A non-empty temp_
 * marks a file that Abandon must remove, so each path that gives the file up or renames it clears
 * temp_.
 */
#include "convert/pending_result.h"

#include <string>

#include "app/operation_log.h"
#include "textio/cp1251.h"
#include "textio/os_files.h"

bool PendingResult::Begin(const char* path) {
    path_ = path;
    // Created exclusively: a file that happens to have the name (another
    // program's, or one left by a killed run) is never touched.
    for (int n = 0; n < 100 && !stream_; ++n) {
        temp_ = path_ + ".part" + (n ? std::to_string(n) : std::string());
        stream_ = OpenPath(temp_.c_str(), "wbx");
    }
    if (!stream_) {
        // The last name tried belongs to a file not created here; left in temp_, it would be
        // deleted by Abandon.
        temp_.clear();
        NotifyUser(("Не могу создать файл \r(" + path_ + ")").c_str());
        return false;
    }
    nativeTemp_ = Cp1251ToUtf8(temp_);
    return true;
}

std::string PendingResult::NativeDirectory() const {
    const size_t separator = nativeTemp_.rfind(PathSeparator);
    return separator == std::string::npos ? "." : nativeTemp_.substr(0, separator);
}

bool PendingResult::Commit() {
    bool written = true;
    if (stream_) {
        // Buffered data may fail to reach the disk only at the flush or the close, so both count.
        // fclose stands before && to run even after a failed flush.
        written = std::fflush(stream_) == 0 && std::ferror(stream_) == 0;
        written = std::fclose(stream_) == 0 && written;
        stream_ = nullptr;
    }
    if (written && RenamePath(temp_.c_str(), path_.c_str())) {
        temp_.clear();
        return true;
    }
    Abandon();
    NotifyUser(("Не могу записать файл \r(" + path_ + ")").c_str());
    return false;
}

void PendingResult::Abandon() {
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
    if (!temp_.empty()) RemovePath(temp_.c_str());
    temp_.clear();
}
