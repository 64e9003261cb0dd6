// The export and the comparison's PDF on a nearly full disk, for real: a
// small tmpfs (mounted by root; skipped where that cannot be done) with
// free space swept across the size of what is written, the XLSX sheet's
// temporary files included. Every run either succeeds with a result an
// independent reader takes whole (openpyxl, pdftotext), or fails with "Не
// могу записать файл" and the old result byte for byte, and leaves no
// temporary file.

#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/convert_fixtures.h"
#include "tests/scenario_harness.h"
#include "tests/spreadsheet_test_util.h"
#include "tests/test_backend.h"

namespace fs = std::filesystem;

namespace {

// A tmpfs of a given size at a fresh directory, unmounted again at the end.
class SmallDisk {
public:
    SmallDisk() {
        std::string pattern = (fs::temp_directory_path() / "bdtovar-disk-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
    }
    ~SmallDisk() {
        Unmount();
        std::error_code ignored;
        fs::remove(dir_, ignored);
    }
    bool Mount(uintmax_t bytes) {
        Unmount();
        const std::string size = "size=" + std::to_string((bytes + 4095) / 4096 * 4096);
        mounted_ = !dir_.empty() && mount("tmpfs", dir_.c_str(), "tmpfs", 0, size.c_str()) == 0;
        return mounted_;
    }
    void Unmount() {
        if (mounted_) umount(dir_.c_str());
        mounted_ = false;
    }
    const std::string& Dir() const { return dir_; }

private:
    std::string dir_;
    bool mounted_ = false;
};

std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool Has(const ScenarioResult& r, const std::string& line) {
    return std::find(r.lines.begin(), r.lines.end(), line) != r.lines.end();
}

// The uncompressed size of the sheet in an XLSX file, as zipfile reads it.
uintmax_t SheetSize(const std::string& xlsx) {
    const std::string command = "/usr/bin/python3 -c \"import zipfile,sys; "
                                "print(zipfile.ZipFile(sys.argv[1]).getinfo('xl/worksheets/sheet1.xml').file_size)\" '" +
                                xlsx + "'";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return 0;
    unsigned long long size = 0;
    if (std::fscanf(out, "%llu", &size) != 1) size = 0;
    pclose(out);
    return size;
}

struct Sweep {
    int written = 0, refused = 0;
};

// Runs `args` (the input at DIR/in.tov, the result at DIR/out) with the
// inputs and an old result on a disk whose free space is `free` bytes, and
// checks the outcome either way; `whole` tells whether a result is whole.
void RunOnSmallDisk(SmallDisk& disk, uintmax_t free, const std::vector<std::pair<std::string, std::string>>& inputs,
                    const std::string& out, std::vector<std::string> args, int doneStatus,
                    bool (*whole)(const std::string&), Sweep& sweep) {
    uintmax_t used = 3;  // the old result
    for (const auto& input : inputs) used += input.second.size();
    ASSERT_TRUE(disk.Mount(used + free + 8192));  // the files' last blocks
    for (const auto& input : inputs) WriteBytes(disk.Dir() + "/" + input.first, input.second);
    WriteBytes(disk.Dir() + "/" + out, "OLD");
    for (std::string& arg : args)
        if (arg.rfind("DISK/", 0) == 0) arg = disk.Dir() + arg.substr(4);
    const ScenarioResult r = RunCommandLine(args);
    std::vector<std::string> expected = {out};
    for (const auto& input : inputs) expected.push_back(input.first);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(disk.Dir()), expected) << "a temporary file was left";
    if (r.status == doneStatus) {
        ++sweep.written;
        EXPECT_TRUE(whole(disk.Dir() + "/" + out)) << "success over a broken result\n" << r.Output() << r.errors;
    } else {
        ++sweep.refused;
        EXPECT_EQ(r.status, 2) << r.Output() << r.errors;
        const std::string shown = "Не могу записать файл \\r(" + disk.Dir() + "/" + out + ")";
        EXPECT_TRUE(Has(r, "[message] " + shown) || r.errors.find(W("Не могу записать файл")) != std::string::npos ||
                    r.errors.find("Не могу записать файл") != std::string::npos)
            << r.Output() << r.errors;
        EXPECT_EQ(ReadBytes(disk.Dir() + "/" + out), "OLD");
    }
    disk.Unmount();
}

bool CanMountTmpfs(SmallDisk& disk) { return geteuid() == 0 && disk.Mount(1 << 20); }

TEST(FullDisk, TheXlsxExportIsWholeOrTheOldFileStays) {
    SmallDisk disk;
    if (!CanMountTmpfs(disk)) GTEST_SKIP() << "no tmpfs can be mounted here";
    const std::string db = Lines(GeneratedRecords(1280));
    // The sheet's size, from an export with room enough.
    const ScenarioResult sized = RunCommandLine({"export", "in.tov", "full.xlsx"}, {{"in.tov", db}});
    ASSERT_EQ(sized.status, 0) << sized.Output();
    const uintmax_t sheet = SheetSize(sized.dir + "/full.xlsx");
    ASSERT_GT(sheet, 100000u);
    // A book is whole when openpyxl reads every row of it.
    const auto whole = [](const std::string& path) {
        const std::vector<std::string> book = ReadBook(path);
        return !book.empty() && book.back() == "rows=1281";
    };
    Sweep sweep, inBand;
    for (int tenths = 2; tenths <= 26; tenths += 2) {
        SCOPED_TRACE("free space " + std::to_string(tenths / 10.0) + " x the sheet");
        Sweep one;
        RunOnSmallDisk(disk, sheet * tenths / 10, {{"in.tov", db}}, "out.xlsx",
                       {"export", "DISK/in.tov", "DISK/out.xlsx"}, 0, whole, one);
        sweep.written += one.written;
        sweep.refused += one.refused;
        if (tenths >= 10 && tenths <= 20) inBand.refused += one.refused;
    }
    // Both sides were met, and the band where the sheet's copies meet the
    // limit refused at least once.
    EXPECT_GT(sweep.written, 0);
    EXPECT_GT(inBand.refused, 0);
}

TEST(FullDisk, TheCsvExportIsWholeOrTheOldFileStays) {
    SmallDisk disk;
    if (!CanMountTmpfs(disk)) GTEST_SKIP() << "no tmpfs can be mounted here";
    const std::string db = Lines(GeneratedRecords(1280));
    const ScenarioResult sized = RunCommandLine({"export", "in.tov", "full.csv"}, {{"in.tov", db}});
    ASSERT_EQ(sized.status, 0) << sized.Output();
    static std::string expected;
    expected = sized.Read("full.csv");
    const auto whole = [](const std::string& path) { return ReadBytes(path) == expected; };
    Sweep sweep;
    for (int tenths = 1; tenths <= 16; tenths += 3) {
        SCOPED_TRACE("free space " + std::to_string(tenths / 10.0) + " x the table");
        RunOnSmallDisk(disk, expected.size() * tenths / 10, {{"in.tov", db}}, "out.csv",
                       {"export", "DISK/in.tov", "DISK/out.csv"}, 0, whole, sweep);
    }
    EXPECT_GT(sweep.written, 0);
    EXPECT_GT(sweep.refused, 0);
}

TEST(FullDisk, TheComparisonsPdfIsWholeOrTheOldFileStays) {
    SmallDisk disk;
    if (!CanMountTmpfs(disk)) GTEST_SKIP() << "no tmpfs can be mounted here";
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
    std::vector<std::string> earlier = GeneratedRecords(60), later = earlier;
    for (std::string& record : later) record.replace(62, 2, record.substr(62, 2) == "99" ? "11" : "99");
    const ScenarioResult sized =
        RunCommandLine({"compare", "a.tov", "b.tov", "--pdf", "full.pdf"}, {{"a.tov", Lines(earlier)}, {"b.tov", Lines(later)}});
    ASSERT_EQ(sized.status, 1) << sized.Output() << sized.errors;
    const uintmax_t size = fs::file_size(sized.dir + "/full.pdf");
    const auto whole = [](const std::string& path) {
        return std::system(("pdftotext '" + path + "' /dev/null 2>/dev/null").c_str()) == 0;
    };
    Sweep sweep;
    for (int tenths = 1; tenths <= 16; tenths += 3) {
        SCOPED_TRACE("free space " + std::to_string(tenths / 10.0) + " x the PDF");
        RunOnSmallDisk(disk, size * tenths / 10, {{"a.tov", Lines(earlier)}, {"b.tov", Lines(later)}}, "out.pdf",
                       {"compare", "DISK/a.tov", "DISK/b.tov", "--pdf", "DISK/out.pdf"}, 1, whole, sweep);
    }
    EXPECT_GT(sweep.written, 0);
    EXPECT_GT(sweep.refused, 0);
}

}  // namespace
