// The file primitives beneath every write and read: the whole-or-absent
// write with its backup step, the per-file lock, the identity that tells a
// changed file, and the opening of regular files only.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/test_files.h"
#include "textio/file_identity.h"
#include "textio/file_lock.h"
#include "textio/regular_file.h"
#include "textio/safe_write.h"

namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture object for every test, so each one gets its own ScratchDir and
// the files of one test are not left for the next to trip over.
class SafeFiles : public ::testing::Test {
protected:
    void SetUp() override { dir_ = scratch_.path; }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const { WriteBytes(dir_ / name, bytes); }
    std::string Read(const std::string& name) const { return ReadBytes(dir_ / name); }
    // Every name in the directory, sorted, joined by blanks.
    std::string Names() const {
        // Directory iteration has no fixed order; the set sorts the names so that the result can
        // be compared with a literal. Names starting with a dot are listed too, so a leftover
        // temporary file cannot hide.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.insert(entry.path().filename());
        std::string joined;
        for (const std::string& n : names) joined += (joined.empty() ? "" : " ") + n;
        return joined;
    }
    const ScratchDir scratch_{"bdtovar-safe"};
    fs::path dir_;
};

// Follows the full order of calls: Begin, write to Stream, Finish, KeepOldAs, Replace. The chosen
// name changes only at the last step, so stopping before it leaves the old file in force.
TEST_F(SafeFiles, TheChosenNameHoldsTheOldContentsUntilTheRenameAndTheBackupTakesThem) {
    Write("a.tov", "old\r\n");
    Write("a.bak", "older\r\n");
    AtomicFile out;
    ASSERT_TRUE(out.Begin(Path("a.tov").c_str()));
    std::fputs("new\r\n", out.Stream());
    ASSERT_TRUE(out.Finish());
    EXPECT_EQ(Read("a.tov"), "old\r\n");
    EXPECT_EQ(out.KeepOldAs(Path("a.bak").c_str()), AtomicFile::Backup::Kept);
    // The old file is not moved away to make the backup: both names hold the old contents here,
    // and the chosen name is at no checked step missing.
    EXPECT_EQ(Read("a.tov"), "old\r\n");
    EXPECT_EQ(Read("a.bak"), "old\r\n");
    ASSERT_TRUE(out.Replace());
    EXPECT_EQ(Read("a.tov"), "new\r\n");
    EXPECT_EQ(Read("a.bak"), "old\r\n");
    EXPECT_EQ(Names(), "a.bak a.tov");  // no temporary or link name is left
}

TEST_F(SafeFiles, ANewFileKeepsTheBackupItDidNotReplace) {
    Write("a.bak", "only copy\r\n");
    AtomicFile out;
    ASSERT_TRUE(out.Begin(Path("a.tov").c_str()));
    std::fputs("new\r\n", out.Stream());
    ASSERT_TRUE(out.Finish());
    // Without an a.tov there is nothing to back up. That is an answer of its own, not a failure:
    // the existing a.bak is left alone and Replace still goes ahead.
    EXPECT_EQ(out.KeepOldAs(Path("a.bak").c_str()), AtomicFile::Backup::NoOldFile);
    ASSERT_TRUE(out.Replace());
    EXPECT_EQ(Read("a.bak"), "only copy\r\n");
    EXPECT_EQ(Read("a.tov"), "new\r\n");
}

TEST_F(SafeFiles, ALibraryMayWriteTheTemporaryFileByName) {
    AtomicFile out;
    ASSERT_TRUE(out.Begin(Path("a.xlsx").c_str()));
    // Nothing goes through Stream() here, so Finish must keep the bytes that were put into the
    // file by its path.
    WriteBytes(out.TemporaryPath(), "by name");
    ASSERT_TRUE(out.Finish());
    EXPECT_FALSE(fs::exists(dir_ / "a.xlsx"));
    ASSERT_TRUE(out.Replace());
    EXPECT_EQ(Read("a.xlsx"), "by name");
}

TEST_F(SafeFiles, AnAbandonedWriteLeavesNothingBehind) {
    Write("a.tov", "old\r\n");
    {
        // Given up with unflushed text and before Finish: the destructor alone has to remove the
        // temporary file.
        AtomicFile out;
        ASSERT_TRUE(out.Begin(Path("a.tov").c_str()));
        std::fputs("half", out.Stream());
    }
    {
        // Given up after Finish but before Replace: a completed temporary file must be removed
        // just the same.
        AtomicFile out;
        ASSERT_TRUE(out.Begin(Path("a.tov").c_str()));
        ASSERT_TRUE(out.Finish());
    }
    EXPECT_EQ(Names(), "a.tov");
    EXPECT_EQ(Read("a.tov"), "old\r\n");
}

TEST_F(SafeFiles, ADirectoryInPlaceOfTheFileOrTheBackupStaysAndTheRunFails) {
    fs::create_directory(dir_ / "a.tov");
    fs::create_directory(dir_ / "b.bak");
    Write("b.tov", "old\r\n");
    {
        AtomicFile out;
        ASSERT_TRUE(out.Begin(Path("a.tov").c_str()));
        ASSERT_TRUE(out.Finish());
        // A regular file cannot be renamed over a directory, so the failure shows only at this
        // last step; Begin and Finish succeed.
        EXPECT_FALSE(out.Replace());
    }
    {
        AtomicFile out;
        ASSERT_TRUE(out.Begin(Path("b.tov").c_str()));
        ASSERT_TRUE(out.Finish());
        // After a failed backup the test stops without Replace, which is why b.tov still has its
        // old contents below.
        EXPECT_EQ(out.KeepOldAs(Path("b.bak").c_str()), AtomicFile::Backup::Failed);
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "a.tov"));
    EXPECT_TRUE(fs::is_directory(dir_ / "b.bak"));
    EXPECT_EQ(Read("b.tov"), "old\r\n");
    EXPECT_EQ(Names(), "a.tov b.bak b.tov");
}

TEST_F(SafeFiles, ALinkInPlaceOfTheBackupIsReplacedAndItsTargetUntouched) {
    Write("outside", "not ours\r\n");
    fs::create_symlink(dir_ / "outside", dir_ / "a.bak");
    Write("a.tov", "old\r\n");
    AtomicFile out;
    ASSERT_TRUE(out.Begin(Path("a.tov").c_str()));
    ASSERT_TRUE(out.Finish());
    EXPECT_EQ(out.KeepOldAs(Path("a.bak").c_str()), AtomicFile::Backup::Kept);
    ASSERT_TRUE(out.Replace());
    // A backup written through the link would have landed in this file. The link's name has to be
    // replaced instead, so a.bak ends as a file of its own.
    EXPECT_EQ(Read("outside"), "not ours\r\n");
    EXPECT_FALSE(fs::is_symlink(dir_ / "a.bak"));
    EXPECT_EQ(Read("a.bak"), "old\r\n");
}

TEST_F(SafeFiles, TheNewFileKeepsTheOldFilesPermissions) {
    Write("a.tov", "old\r\n");
    // Set explicitly, since the mode a new file gets depends on the process's umask.
    chmod(Path("a.tov").c_str(), 0640);
    AtomicFile out;
    ASSERT_TRUE(out.Begin(Path("a.tov").c_str()));
    ASSERT_TRUE(out.Finish());
    ASSERT_TRUE(out.Replace());
    struct stat status;
    ASSERT_EQ(stat(Path("a.tov").c_str(), &status), 0);
    // st_mode also holds the file type; the mask leaves the permission, set-id and sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(SafeFiles, ASecondLockOnTheSameFileIsRefusedUntilTheFirstEnds) {
    Write("a.tov", "x\r\n");
    std::FILE* first = std::fopen(Path("a.tov").c_str(), "rb");
    // Opened separately rather than shared, so the lock has to tell two openings apart even within
    // one process.
    std::FILE* second = std::fopen(Path("a.tov").c_str(), "rb");
    FileLock a, b;
    EXPECT_EQ(a.Take(first), FileLock::Outcome::Taken);
    std::fclose(first);  // the lock outlives the stream it was taken from
    EXPECT_EQ(b.Take(second), FileLock::Outcome::Busy);
    a.Release();
    // A refused attempt spoils nothing: the same lock object and stream succeed once the first
    // lock is released.
    EXPECT_EQ(b.Take(second), FileLock::Outcome::Taken);
    std::fclose(second);
}

TEST_F(SafeFiles, AFileChangedOrReplacedSinceTheLockIsSeen) {
    Write("a.tov", "x\r\n");
    std::FILE* file = std::fopen(Path("a.tov").c_str(), "rb");
    FileLock lock;
    ASSERT_EQ(lock.Take(file), FileLock::Outcome::Taken);
    std::fclose(file);
    EXPECT_FALSE(lock.ChangedOnDisk(Path("a.tov").c_str()));
    // The temporary stream is closed at the end of this statement, so the file has grown from 3 to
    // 6 bytes before the next check.
    std::ofstream(dir_ / "a.tov", std::ios::binary | std::ios::app) << "y\r\n";
    EXPECT_TRUE(lock.ChangedOnDisk(Path("a.tov").c_str()));   // grown in place

    Write("b.tov", "x\r\n");
    file = std::fopen(Path("b.tov").c_str(), "rb");
    // The same object is taken again without a Release; from here on it must compare against
    // b.tov, not a.tov.
    ASSERT_EQ(lock.Take(file), FileLock::Outcome::Taken);
    std::fclose(file);
    // The same bytes and length as b.tov, so neither contents nor size can give the exchange away.
    Write("c.tov", "x\r\n");
    fs::rename(dir_ / "c.tov", dir_ / "b.tov");
    EXPECT_TRUE(lock.ChangedOnDisk(Path("b.tov").c_str()));   // another file under the name
    fs::remove(dir_ / "b.tov");
    EXPECT_TRUE(lock.ChangedOnDisk(Path("b.tov").c_str()));   // gone
}

TEST_F(SafeFiles, TwoNamesOfOneFileAreOneFile) {
    Write("a.tov", "x\r\n");
    // A hard link is a second name for one file, while c.tov has equal contents but is a separate
    // file: identity must not rest on contents.
    fs::create_hard_link(dir_ / "a.tov", dir_ / "b.tov");
    Write("c.tov", "x\r\n");
    EXPECT_TRUE(SameFile(IdentifyPath(Path("a.tov").c_str()), IdentifyPath(Path("b.tov").c_str())));
    EXPECT_FALSE(SameFile(IdentifyPath(Path("a.tov").c_str()), IdentifyPath(Path("c.tov").c_str())));
    // A missing path has no identity, so it does not even match itself.
    EXPECT_FALSE(SameFile(IdentifyPath(Path("none").c_str()), IdentifyPath(Path("none").c_str())));
    fs::create_symlink(dir_ / "a.tov", dir_ / "l.tov");
    // The link is reported as such, not as the regular file it leads to.
    EXPECT_EQ(KindOfPath(Path("l.tov").c_str()), PathKind::Link);
    EXPECT_EQ(KindOfPath(Path("a.tov").c_str()), PathKind::Regular);
    EXPECT_EQ(KindOfPath(dir_.c_str()), PathKind::Directory);
    EXPECT_EQ(KindOfPath(Path("none").c_str()), PathKind::Missing);
}

TEST_F(SafeFiles, OnlyRegularFilesOpenForReadingAndNoneWaits) {
    Write("a.tov", "x\r\n");
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    ASSERT_EQ(mkfifo(Path("fifo.tov").c_str(), 0600), 0);
    fs::create_symlink(dir_ / "a.tov", dir_ / "l.tov");
    const auto start = std::chrono::steady_clock::now();
    struct Case {
        std::string path;
        bool opens;
    };
    for (const Case& c : {Case{Path("a.tov"), true}, Case{Path("l.tov"), true},  // reading through a link is harmless
                          Case{Path("fifo.tov"), false}, Case{"/dev/null", false},
                          Case{"/dev/zero", false}, Case{dir_.string(), false},
                          Case{Path("none"), false}}) {
        std::FILE* file = OpenRegularFile(c.path.c_str());
        EXPECT_EQ(file != nullptr, c.opens) << c.path;
        if (file) std::fclose(file);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));  // hang guard only
}

}  // namespace
