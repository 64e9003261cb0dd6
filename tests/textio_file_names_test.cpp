// Splitting paths, replacing extensions and the partial-file name rule.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "tests/test_backend.h"
#include "productdb/partial_layout.h"
#include "textio/file_choice.h"

namespace {

// Names around the limit: 28 characters are the most in a directory below the root, 29 in the root
// itself.
const std::string name28(28, 'b'), name29(29, 'b'), name30(30, 'b');

// Result 0 means split, 2 a name without an extension, 1 an error. The three parts are given only
// for 0.
struct SplitCase {
    const char* what;
    std::string path;
    int result;
    std::string dir, base, ext;  // when split
};

// A point counts as the start of an extension only among the last four characters: abc.tov has
// one, abc.tovx has none. Below the root, a name without an extension gives 2 when it has 4 to 28
// characters and 1 when it is shorter or longer, so abcd gives 2 and abc gives 1.
const SplitCase splitCases[] = {
    {"the root", "/ab.tov", 0, "/", "ab", "tov"},
    {"upper case kept", "/home/u/BD_TOVAR/NUM.TOV", 0, "/home/u/BD_TOVAR/", "NUM", "TOV"},
    {"28-character base name", "/home/d/" + name28 + ".tov", 0, "/home/d/", name28, "tov"},
    {"29 characters in a deep directory", "/home/d/" + name29 + ".tov", 1, "", "", ""},
    {"29 characters directly in the root", "/" + name29 + ".tov", 0, "/", name29, "tov"},
    {"30 characters in the root", "/" + name30 + ".tov", 1, "", "", ""},
    {"empty base name", "/d/.tov", 0, "/d/", "", "tov"},
    {"empty extension", "/d/a.", 0, "/d/", "a", ""},
    {"one-letter extension", "/d/a.b", 0, "/d/", "a", "b"},
    {"the last point counts", "/d/a.b.tx", 0, "/d/", "a.b", "tx"},
    {"no extension", "/data/report", 2, "", "", ""},
    {"no extension, 4 characters", "/data/abcd", 2, "", "", ""},
    {"no extension, 3 characters", "/data/abc", 1, "", "", ""},
    {"no extension, 28 characters", "/data/" + name28, 2, "", "", ""},
    {"no extension, 29 characters", "/data/" + name29, 1, "", "", ""},
    {"no extension in the root", "/abcd", 1, "", "", ""},
    {"a point before a separator is the directory's", "/x/a.b/cdef", 2, "", "", ""},
    {"a point four from the end", "/d/abc.tov", 0, "/d/", "abc", "tov"},
    {"a point five from the end is no extension", "/data/abc.tovx", 2, "", "", ""},
    {"relative name", "ab.tov", 1, "", "", ""},
    {"empty text", "", 1, "", "", ""},
    {"255 characters", std::string(234, 'd') + "/" + "name.tov" + std::string(6, 'x') + "/a.tov", 0,
     std::string(234, 'd') + "/" + "name.tov" + std::string(6, 'x') + "/", "a", "tov"},
};

TEST(SplitFileName, CasesTable) {
    for (const SplitCase& c : splitCases) {
        SCOPED_TRACE(c.what);
        // Guards the strcpy below. The longest row has 234 + 1 + 14 + 6 = 255 characters, which
        // with the terminator makes 256.
        ASSERT_LT(c.path.size(), PathBufferSize);
        // The path is cut down to its directory in place, so the call works on a copy. ext has
        // room for three characters and the terminator.
        char copy[PathBufferSize], base[100] = "", ext[4] = "";
        std::strcpy(copy, c.path.c_str());
        ASSERT_EQ(SplitFileName(copy, base, ext), c.result);
        // After a refusal the contents of the three buffers are not checked.
        if (c.result != 0) continue;
        EXPECT_EQ(std::string(copy), c.dir);
        EXPECT_EQ(std::string(base), c.base);
        EXPECT_EQ(std::string(ext), c.ext);
    }
}

TEST(SplitFileName, NoTerminatorWithin256IsAnError) {
    // Exactly 256 bytes and no terminator: refused without reading past them.
    auto path = std::make_unique<char[]>(256);
    std::memset(path.get(), 'a', 256);
    path[0] = '/';
    // Copies exactly four bytes, to offsets 252 to 255; strcpy would add a terminator one past the
    // buffer.
    std::memcpy(path.get() + 252, ".tov", 4);
    char base[100], ext[4];
    EXPECT_EQ(SplitFileName(path.get(), base, ext), 1);
}

TEST(SplitFileName, ArbitraryBytesNeverOverrun) {
    // Exact-size buffers for every length and a mix of separators and points.
    const char pieces[] = {'/', '.', 'a', ':', '\\', '\xFF'};
    // The lengths go 0, 7, 14 and so on, below the size of a path buffer.
    for (unsigned length = 0; length < PathBufferSize; length += 7) {
        for (unsigned seed = 0; seed < 6; ++seed) {
            std::string text;
            // The pieces are picked by arithmetic and not at random, so a failure comes back at
            // the same length and seed. With seed 0 the text begins with '/', '.', 'a'; the i / 5
            // term shifts the pattern every five characters.
            for (unsigned i = 0; i < length; ++i) text += pieces[(i * 7 + seed * 3 + i / 5) % 6];
            // The terminator is the last byte of the allocation, so a memory checker can notice
            // any access beyond the text.
            auto copy = std::make_unique<char[]>(length + 1);
            std::memcpy(copy.get(), text.c_str(), length + 1);
            auto base = std::make_unique<char[]>(100);
            auto ext = std::make_unique<char[]>(4);
            const int r = SplitFileName(copy.get(), base.get(), ext.get());
            EXPECT_TRUE(r == 0 || r == 1 || r == 2);
            if (r == 0) {
                // 29 is the limit for a file in the root, the larger of the two.
                EXPECT_LE(std::strlen(base.get()), 29u);
                EXPECT_LE(std::strlen(ext.get()), 3u);
            }
        }
    }
}

TEST(ReplaceExtension, Cases) {
    // The new extension may be longer than the old one, so the length is judged by the result: 251
    // characters and .tov make 255, which fits with its terminator, while 252 make 256, which does
    // not.
    struct Case {
        std::string path;
        const char* ext;
        int result;
        std::string after;
    } cases[] = {
        {"/data/a.TXT", "txt", 0, "/data/a.txt"},
        {"/data/a.sp", "tov", 0, "/data/a.tov"},
        {"/data/a.", "tov", 0, "/data/a.tov"},
        {"/data/a", "tov", 1, "/data/a"},
        {"/data.x/ab", "tov", 1, "/data.x/ab"},  // the point is the directory's
        {"", "tov", 1, ""},
        {std::string(252, 'a') + ".tx", "tov", 1, std::string(252, 'a') + ".tx"},  // 256 would not fit
        {std::string(251, 'a') + ".tx", "tov", 0, std::string(251, 'a') + ".tov"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        char path[PathBufferSize];
        std::strcpy(path, c.path.c_str());
        EXPECT_EQ(ReplaceExtension(path, c.ext), c.result);
        // Compared for the failures as well: a refused path must come back unchanged.
        EXPECT_EQ(std::string(path), c.after);
    }
}

TEST(PartialFileGuard, RefusesThePartialNames) {
    // kinds is a set of bits that says which names to look for. A name matches by its beginning,
    // without regard to case: numbers and Num1 count as num, but nu is too short and anum has it
    // in the wrong place.
    struct Case {
        const char* base;
        unsigned kinds;
        const char* kind;  // nullptr: accepted
    } cases[] = {
        {"num", AllPartialKinds, "num"},
        {"NUM", AllPartialKinds, "num"},
        {"Num1", AllPartialKinds, "num"},
        {"numbers", AllPartialKinds, "num"},
        {"KoD", AllPartialKinds, "kod"},
        {"shop", AllPartialKinds, "sh"},
        {"SH", AllPartialKinds, "sh"},
        {"Name", AllPartialKinds, "name"},
        {"options", AllPartialKinds, "opt"},
        {"nu", AllPartialKinds, nullptr},
        {"s", AllPartialKinds, nullptr},
        {"", AllPartialKinds, nullptr},
        {"base", AllPartialKinds, nullptr},
        {"anum", AllPartialKinds, nullptr},
        // The duplicate code check reads kod.tov, the barcode check sh.tov.
        {"kod", AllPartialKinds & ~KindKod, nullptr},
        {"sh", AllPartialKinds & ~KindSh, nullptr},
        {"num", AllPartialKinds & ~KindKod, "num"},
        {"opt", KindOpt, "opt"},
        {"num", KindOpt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        // A new back-end for each case, so the memo starts empty and its size can be checked
        // exactly.
        TestBackend backend;
        // The caller supplies the end of the log line. The guard puts the kind's own lower-case
        // name before it, not the name it was given: KoD is reported as kod.tov.
        const std::string ending = W("Обработке не подлежит!");
        EXPECT_EQ(PartialFileGuard(c.base, ending.c_str(), c.kinds), c.kind != nullptr);
        // An accepted name must leave no trace in the log.
        if (!c.kind) {
            EXPECT_TRUE(backend.memo.empty());
            continue;
        }
        ASSERT_EQ(backend.memo.size(), 1u);
        EXPECT_EQ(U(backend.memo[0]),
                  "Выбран частный файл " + std::string(c.kind) + ".tov. Обработке не подлежит!");
    }
}

}  // namespace
