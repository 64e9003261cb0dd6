// What keeping a version of a common file costs: a hard link against a copy
// written whole (a file system without hard links, imitated by the
// history's link seam), and listing a history of 200 versions. Each kept
// version is checked: the link is the file's own inode, the copy another
// one with the same bytes.
//
//   bench_history FILE [RUNS]
//
// FILE is a common file in a directory of its own (bench/history_bench.sh
// makes one of 59998 records); its history is made beside it and removed.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "productdb/content_digest.h"
#include "productdb/file_history.h"
#include "textio/work_directory.h"
#include "toolkit/headless_backend.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int NoLinks(const char*, int, const char*) {
    errno = EPERM;
    return -1;
}

// One version kept `runs` times, each into an empty history; false when a
// version is not what its way of keeping makes.
bool TimeKeeping(const std::string& file, const fs::path& history, bool links, int runs, double& median) {
    HistoryLink = links ? HistoryLink : NoLinks;
    const std::string original = Bytes(file);
    struct stat source;
    stat(file.c_str(), &source);
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        fs::remove_all(history);
        const auto start = Clock::now();
        if (KeepVersion(file.c_str()) != VersionKept::Kept) return false;
        times.push_back(Milliseconds(start));
        const std::vector<VersionLine> versions = ListVersions(file.c_str());
        const fs::path kept = history / "goods.tov" / (versions.at(0).id + ".tov");
        struct stat version;
        if (stat(kept.c_str(), &version) != 0 || (version.st_ino == source.st_ino) != links ||
            (!links && Bytes(kept) != original))
            return false;
    }
    median = Median(times);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_history FILE [RUNS]\n");
        return 2;
    }
    const std::string file = fs::absolute(argv[1]).string();
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    tk::HeadlessBackend backend;
    tk::SetBackend(&backend);
    const std::string workDirectory = fs::path(file).parent_path().string();
    UseWorkDirectory(&workDirectory);
    const fs::path history = fs::path(workDirectory) / ".история";
    int (*const link)(const char*, int, const char*) = HistoryLink;

    // The part of keeping a version that reads the file: its digest.
    std::vector<double> digests;
    for (int r = 0; r < runs; ++r) {
        const int fd = open(file.c_str(), O_RDONLY);
        ContentDigest digest;
        const auto start = Clock::now();
        DigestOpenFile(fd, digest);
        digests.push_back(Milliseconds(start));
        close(fd);
    }

    double linked = 0, copied = 0;
    if (!TimeKeeping(file, history, true, runs, linked) || !TimeKeeping(file, history, false, runs, copied)) {
        std::fprintf(stderr, "a kept version is not what it should be\n");
        return 1;
    }
    HistoryLink = link;

    // A history of 200 versions, each a new file renamed over the old one.
    fs::remove_all(history);
    const std::string bytes = Bytes(file);
    for (int n = 0; n < 200; ++n) {
        KeepVersion(file.c_str());
        std::ofstream(file + ".new", std::ios::binary) << bytes;
        fs::rename(file + ".new", file);
    }
    std::vector<double> listing;
    size_t listed = 0;
    for (int r = 0; r < runs; ++r) {
        const auto start = Clock::now();
        listed = ListVersions(file.c_str()).size();
        listing.push_back(Milliseconds(start));
    }
    fs::remove_all(history);
    tk::SetBackend(nullptr);

    std::printf("digest of the file (SHA-256)   %9.2f ms\n", Median(digests));
    std::printf("keep a version, hard link      %9.2f ms\n", linked);
    std::printf("keep a version, copy written   %9.2f ms  (%.1fx the link)\n", copied, copied / linked);
    std::printf("list %zu versions               %9.2f ms\n", listed, Median(listing));
    return listed == 200 ? 0 : 1;
}
